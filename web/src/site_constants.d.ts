// The constants that the site's assembly writes into the page's script (esbuild's define in
// web/tools/assemble.mjs), taken from the game core.

/** The largest seed of the random numbers, the core's largestSeed. */
declare const RAZ_LARGEST_SEED: number;
