// The page's elements that the script works with, each found by its id and checked for its
// kind, so that a page without one fails at once with its name.

/**
 * @template {HTMLElement} T
 * @param {string} id
 * @param {new () => T} type
 * @returns {T}
 */
function byId(id, type) {
  const element = document.getElementById(id);
  if (!(element instanceof type)) throw new Error(`#${id} fehlt`);
  return element;
}

export function pageElements() {
  return {
    main: byId("game", HTMLElement),
    notice: byId("notice", HTMLDivElement),
    noticeText: byId("notice-text", HTMLSpanElement),
    noticeClose: byId("notice-close", HTMLButtonElement),
    loadFailed: byId("load-failed", HTMLParagraphElement),
    loading: byId("loading", HTMLParagraphElement),
    equations: byId("equations", HTMLOListElement),
    rows: byId("answer-rows", HTMLUListElement),
    newTask: byId("new-task", HTMLButtonElement),
    examples: byId("examples", HTMLButtonElement),
    clock: byId("clock-time", HTMLSpanElement),
    errors: byId("errors", HTMLParagraphElement),
    score: byId("score", HTMLParagraphElement),
    announce: byId("announce", HTMLParagraphElement),
    answerKeys: byId("answer-keys", HTMLParagraphElement),
    print: byId("print", HTMLButtonElement),
    withSolution: byId("with-solution", HTMLInputElement),
    withAnswerKey: byId("with-answer-key", HTMLInputElement),
    classSet: byId("class-set", HTMLButtonElement),
    classSetCount: byId("class-set-count", HTMLInputElement),
    classSetNote: byId("class-set-note", HTMLSpanElement),
    update: byId("update", HTMLButtonElement),
    message: byId("message", HTMLDialogElement),
    messageText: byId("message-text", HTMLParagraphElement),
    messageOk: byId("message-ok", HTMLButtonElement),
    worksheet: byId("worksheet", HTMLElement),
  };
}

/** @typedef {ReturnType<typeof pageElements>} PageElements */
