// The choices of the control strip as radio groups: the operand digit counts ("operand-1",
// "operand-2") and the picture set ("picture-set"), whose items the game core names when the
// site is put together. Each group is read and set by its items' values.

/** @param {string} name */
function radios(name) {
  return /** @type {HTMLInputElement[]} */ ([...document.querySelectorAll(`input[name="${name}"]`)]);
}

/**
 * The value of the checked item of a radio group, or fallback where none is checked.
 * @param {string} name
 * @param {number} fallback
 */
export function checkedValue(name, fallback) {
  const checked = radios(name).find((item) => item.checked);
  return checked ? Number(checked.value) : fallback;
}

/**
 * Checks the item of the given value, and no item for a value that none has.
 * @param {string} name
 * @param {number} value
 */
export function checkValue(name, value) {
  for (const item of radios(name)) item.checked = Number(item.value) === value;
}

// The operand digit counts chosen: the first item is one digit, the other (or none) two.
export const chosenDigits = () => /** @type {[number, number]} */ ([checkedValue("operand-1", 2), checkedValue("operand-2", 2)]);

/** The picture set chosen, or fallback where none is. */
export const chosenPictureSet = (/** @type {number} */ fallback) => checkedValue("picture-set", fallback);

/**
 * Has the picture sets' items tell when the player chooses another set. The items stand in
 * the page itself, named by the game core when the site was put together, so that they bear
 * their names also where the core does not load.
 * @param {() => void} chosen
 */
export function onPictureSetChosen(chosen) {
  for (const item of radios("picture-set")) item.addEventListener("change", chosen);
}
