// Made when building (web/tools/picture_data.mjs): the places of the first sheet's pictures
// (their top left, design pixels) and its size; its image, one SVG image as a data: address, is the page's
// element #pictures-first.
export const kSheet: {
  width: number;
  height: number;
  places: Readonly<Record<string, [number, number]>>;
};
