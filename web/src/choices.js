// The choices of the control strip as radio groups: the operand digit counts ("operand-1",
// "operand-2") and the picture set ("picture-set"), whose items the game core names. Each
// group is read and set by its items' values.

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
 * An item for each of the game core's picture sets, by its name, the first one checked.
 * @param {HTMLFieldSetElement} group
 * @param {string[]} names
 * @param {() => void} chosen the player chose another set
 */
export function addPictureSetItems(group, names, chosen) {
  for (const [number, name] of names.entries()) {
    const item = Object.assign(document.createElement("input"), {
      type: "radio", name: "picture-set", value: String(number), checked: number === 0,
    });
    const label = document.createElement("label");
    label.append(item, Object.assign(document.createElement("span"), { textContent: name }));
    group.append(label);
    item.addEventListener("change", chosen);
  }
}
