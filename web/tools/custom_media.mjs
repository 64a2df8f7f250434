// Custom media queries in the page's style: a layout's bounds are written once, as
//   @custom-media --design-layout (orientation: landscape) and (min-width: 929px);
// and every rule that needs them names them, as @media (--design-layout) or
// @media not (--design-layout). Browsers do not know the rule yet, so the site's style has
// each name replaced by its condition.

// Strings stand as they are; comments go (the minifier drops them anyway), so that a rule
// in a comment counts for nothing.
const kStringOrComment = /"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'|\/\*[\s\S]*?\*\//g;
const kDefinition = /@custom-media\s+(--[\w-]+)\s+([^;{}]*);/g;
const kMediaPrelude = /@media(?=[\s(])([^{;]*)\{/g;
const kReference = /\((--[\w-]+)\)/g;

/**
 * The style with its @custom-media rules taken out and each (--name) in an @media rule's
 * query replaced by (condition): a condition in parentheses stands wherever a reference may.
 * A name used but not declared, declared twice or never used, a name not in parentheses of
 * its own, and a definition that is no plain media condition (a list, a media type, another
 * name) are refused.
 * @param {string} css
 * @returns {string}
 */
export function expandCustomMedia(css) {
  /** @type {Map<string, {condition: string, used: boolean}>} */
  const definitions = new Map();
  const rest = css
    .replace(kStringOrComment, (token) => (token.startsWith("/*") ? "" : token))
    .replace(kDefinition, (_, /** @type {string} */ name, /** @type {string} */ query) => {
      const condition = query.trim().replace(/\s+/g, " ");
      if (definitions.has(name)) throw new Error(`@custom-media ${name} is declared twice`);
      if (!/^(not )?\(/.test(condition) || /,|--/.test(condition)) {
        throw new Error(`@custom-media ${name}: "${condition}" is not a media condition of features`);
      }
      definitions.set(name, { condition, used: false });
      return "";
    });
  if (rest.includes("@custom-media")) throw new Error("a @custom-media rule not of the form @custom-media --name condition;");
  const expanded = rest.replace(kMediaPrelude, (_, /** @type {string} */ query) => {
    const plain = query.replace(kReference, (__, /** @type {string} */ name) => {
      const definition = definitions.get(name);
      if (!definition) throw new Error(`@media${query}: no @custom-media ${name}`);
      definition.used = true;
      return `(${definition.condition})`;
    });
    if (plain.includes("--")) throw new Error(`@media${query}: a custom media name not in parentheses of its own`);
    return `@media${plain}{`;
  });
  for (const [name, { used }] of definitions) if (!used) throw new Error(`@custom-media ${name} is used by no @media rule`);
  return expanded;
}
