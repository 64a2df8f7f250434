// The seed of the first puzzle: ?seed=N deals what `razuraviziv --seed N` deals.

const kLargestSeed = 4294967295;

/**
 * The seed that the query string names, null where it names none, or "bad" where its value
 * is not a whole number of 0 to 4294967295.
 * @param {string} search location.search
 * @returns {number | null | "bad"}
 */
export function seedFromQuery(search) {
  const text = new URLSearchParams(search).get("seed");
  if (text === null) return null;
  if (!/^[0-9]{1,10}$/.test(text)) return "bad";
  const seed = Number(text);
  return seed <= kLargestSeed ? seed : "bad";
}

/** @returns {number} a fresh seed of 32 random bits */
export function randomSeed() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}
