// Enter starts a new task from every control of the design's window, as the desktop's
// shortcut does; it never presses the focused button there. The page's own controls, which
// the design's window has not (printing, the class set, the offer of a new version, a note's
// close button: marked data-enter), keep Enter for what they do: it presses the control, or
// for a field the button it belongs to. With Shift, Ctrl or Alt Enter does nothing at all, as
// on the desktop. The closing message takes its own keys.

/**
 * The control that Enter presses on the page's own control that has the focus, or null where
 * Enter deals a new task.
 * @param {EventTarget | null} target
 * @returns {HTMLElement | null}
 */
function ownControlPressed(target) {
  const own = target instanceof Element ? target.closest("[data-enter]") : null;
  if (!(own instanceof HTMLElement)) return null;
  return own.dataset.enter === "" ? own : document.getElementById(own.dataset.enter ?? "");
}

/**
 * @param {{readonly open: boolean}} message the closing message
 * @param {() => void} newTask
 */
export function dealOnEnter(message, newTask) {
  document.addEventListener(
    "keydown",
    (event) => {
      if (event.key !== "Enter" || message.open) return;
      event.preventDefault();
      if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
      const pressed = ownControlPressed(event.target);
      if (pressed) pressed.click();
      else newTask();
    },
    { capture: true },
  );
}
