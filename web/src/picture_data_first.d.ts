// Made when building (web/tools/picture_data.mjs): the pictures as data: addresses, by id.
export const kPictures: Readonly<Record<string, string>>;
