// The size of a device pixel in CSS pixels, for the style (--device-px): the layouts round
// their design pixel so that a picture's box is a whole number of device pixels. Kept as the
// browser's zoom or the screen changes it.

/** @param {HTMLElement} root */
export function followDevicePixels(root) {
  const update = () => {
    const ratio = window.devicePixelRatio || 1;
    root.style.setProperty("--device-px", `${1 / ratio}px`);
    window.matchMedia(`(resolution: ${ratio}dppx)`).addEventListener("change", update, { once: true });
  };
  update();
}
