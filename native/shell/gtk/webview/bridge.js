// The page's one door to the shell, injected at document start into our own main frame only.
// The launch secret lives in this closure: a page of another origin, or code that reaches the
// message handler directly, cannot produce calls the shell accepts. What the secret passes
// through is taken now, before any page script runs: a page that later replaces the handler's
// postMessage (on the handler or its prototype) or the built-ins it calls never sees a message.
(function () {
  "use strict";
  if (window.__QUVO_IPC__) return;

  const secret = "@QUVO_SECRET@";
  const settings = Object.freeze(JSON.parse("@QUVO_SETTINGS@"));
  // A text has at least as many UTF-8 bytes as UTF-16 units, so a longer one is past the shell's
  // limit for sure; the shell checks the bytes of the rest.
  const maxArgsBytes = "@QUVO_MAX_ARGS_BYTES@";
  const tooLargeArgs = "@QUVO_TOO_LARGE_ARGS@";
  const port = window.webkit.messageHandlers.quvoIpc;
  const post = port.postMessage.bind(port);
  const toText = String;
  const wellFormed = Function.prototype.call.bind(String.prototype.toWellFormed);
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
      if (typeof value === "string") return wellFormed(value);
      return value && typeof value === "object" && typeof value.__quvoChannelId === "number"
        ? "__CHANNEL__:" + value.__quvoChannelId
        : value;
    });
  }

  // A name with half a surrogate pair would reach the shell as bytes no reader takes whole; it
  // travels with U+FFFD in its place, as argument texts do, and is answered as not found.
  function invoke(cmd, args) {
    let message;
    try {
      message = { secret, cmd: wellFormed(toText(cmd)), args: serialize(args) };
    } catch (error) {
      return Promise.reject(toText(error));
    }
    if (message.args.length > maxArgsBytes) return Promise.reject(tooLargeArgs);
    return post(message).then((text) => {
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
