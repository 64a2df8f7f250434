// The seed of the first puzzle: ?seed=N deals what `razuraviziv --seed N` deals.

// The game core's largest seed, which the site's assembly writes into the script
// (assemble.mjs): the address is read before the core has loaded.
const kLargestSeed = RAZ_LARGEST_SEED;

/** What the page says of a seed that seedFromQuery calls "bad". */
export const badSeedNote = `Der Wert von „seed“ in der Adresse ist keine ganze Zahl von 0 bis ${kLargestSeed}. Es gilt ein zufälliges Spiel.`;

/**
 * The seed that the query string names, null where it names none, or "bad" where its value
 * is not a whole number of 0 to kLargestSeed, or has more digits than kLargestSeed.
 * @param {string} search location.search
 * @returns {number | null | "bad"}
 */
export function seedFromQuery(search) {
  const text = new URLSearchParams(search).get("seed");
  if (text === null) return null;
  if (!/^[0-9]+$/.test(text) || text.length > String(kLargestSeed).length) return "bad";
  const seed = Number(text);
  return seed <= kLargestSeed ? seed : "bad";
}

/** @returns {number} a fresh seed of 32 random bits */
export function randomSeed() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}
