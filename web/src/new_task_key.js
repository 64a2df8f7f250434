// Enter starts a new task from every control, as the desktop's shortcut does; it never
// presses the focused button, nor goes into the number of a class set. With Shift, Ctrl or
// Alt it does nothing at all, as on the desktop. The closing message takes its own keys.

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
      newTask();
    },
    { capture: true },
  );
}
