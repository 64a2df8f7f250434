// Made when building (web/tools/picture_data.mjs): a sheet of pictures, one SVG image as a
// data: address, with the place of each picture in it (its top left, design pixels).
export const kSheet: {
  image: string;
  width: number;
  height: number;
  places: Readonly<Record<string, [number, number]>>;
};
