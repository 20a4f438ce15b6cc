// The page's one door to the shell, injected at document start into our own main frame only.
// The launch secret lives in this closure: a page of another origin, or code that reaches the
// message handler directly, cannot produce calls the shell accepts.
(function () {
  "use strict";
  if (window.__QUVO_IPC__) return;

  const secret = "@QUVO_SECRET@";
  const settings = Object.freeze(JSON.parse("@QUVO_SETTINGS@"));
  const port = window.webkit.messageHandlers.quvoIpc;
  const callbacks = new Map();
  let nextId = 1;

  function transformCallback(fn, once = false) {
    const id = nextId++;
    callbacks.set(id, { fn, once });
    return id;
  }

  function unregisterCallback(id) {
    callbacks.delete(id);
  }

  function decodeBase64(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes.buffer;
  }

  // Channels travel as their callback id; the shell posts each message to it. A text cut inside
  // a character (half of a surrogate pair) travels with U+FFFD in its place: the shell's JSON
  // reader refuses a lone surrogate, which would lose the whole call.
  function serialize(args) {
    return JSON.stringify(args === undefined ? {} : args, (_key, value) => {
      if (typeof value === "string") return value.toWellFormed();
      return value && typeof value === "object" && typeof value.__quvoChannelId === "number"
        ? "__CHANNEL__:" + value.__quvoChannelId
        : value;
    });
  }

  function invoke(cmd, args) {
    let message;
    try {
      message = { secret, cmd: String(cmd), args: serialize(args) };
    } catch (error) {
      return Promise.reject(String(error));
    }
    return port.postMessage(message).then((text) => {
      const answer = JSON.parse(text);
      if (answer.kind === "value") return answer.value;
      if (answer.kind === "bytes") return decodeBase64(answer.bytes);
      throw answer.error;
    });
  }

  // Called by the shell with the callback id and the JSON text of the value.
  function deliver(id, text) {
    const entry = callbacks.get(id);
    if (!entry) return;
    if (entry.once) callbacks.delete(id);
    entry.fn(JSON.parse(text));
  }

  Object.defineProperty(window, "__QUVO_IPC__", {
    value: Object.freeze({ invoke, transformCallback, unregisterCallback, settings, _deliver: deliver }),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
