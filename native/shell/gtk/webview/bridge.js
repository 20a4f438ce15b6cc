// The page's one door to the shell, injected at document start into our own main frame only. It
// holds no secret and reaches no message handler: both are in the bridge's own script world
// (bridge_world.js), which it calls through a message port that only the two halves hold. The port
// and the built-ins that touch it or what crosses it are taken now, before any page script runs: a
// page that later replaces them, or dispatches events of its own, never holds the port or a pending
// call, so it can forge no answer or delivery.
(function () {
  "use strict";
  if (window.__QUVO_IPC__) return;

  const settings = Object.freeze(JSON.parse("@QUVO_SETTINGS@"));
  const toText = String;
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const NativePromise = Promise;
  const NativeMessageEvent = MessageEvent;
  const uncurry = Function.prototype.bind.bind(Function.prototype.call);
  const wellFormed = uncurry(String.prototype.toWellFormed);
  const dispatch = uncurry(EventTarget.prototype.dispatchEvent);
  const listen = uncurry(EventTarget.prototype.addEventListener);
  const unlisten = uncurry(EventTarget.prototype.removeEventListener);
  const dataOf = uncurry(Object.getOwnPropertyDescriptor(MessageEvent.prototype, "data").get);
  const forOf = uncurry(Object.getOwnPropertyDescriptor(MessageEvent.prototype, "lastEventId").get);
  const lookUp = uncurry(Map.prototype.get);
  const keep = uncurry(Map.prototype.set);
  const forget = uncurry(Map.prototype.delete);
  const door = new MessageChannel().port1;
  const pending = new Map();
  const callbacks = new Map();
  let nextCall = 1;
  let nextId = 1;

  // The other half takes the door at once if it has started; otherwise it asks for it as it starts,
  // still before any page script, and the offer is made once more then.
  let isOpen = false;
  listen(door, "quvo-door-open", () => (isOpen = true), { once: true });
  const offer = () => dispatch(document, new NativeMessageEvent("quvo-door", { ports: [door] }));
  offer();
  if (!isOpen) {
    const wanted = () => {
      unlisten(document, "quvo-door-wanted", wanted);
      offer();
    };
    listen(document, "quvo-door-wanted", wanted);
  }

  // Whatever crosses the door is a message event: its data is the text, its lastEventId the number
  // of the call or callback it is for.
  listen(door, "quvo-answer", (event) => {
    const id = +forOf(event);
    const call = lookUp(pending, id);
    if (!call) return;
    forget(pending, id);
    try {
      settle(dataOf(event), call.resolve, call.reject);
    } catch (error) {
      call.reject(toText(error));
    }
  });

  listen(door, "quvo-deliver", (event) => {
    const id = +forOf(event);
    const entry = lookUp(callbacks, id);
    if (!entry) return;
    if (entry.once) forget(callbacks, id);
    entry.fn(parse(dataOf(event)));
  });

  function transformCallback(fn, once = false) {
    const id = nextId++;
    keep(callbacks, id, { __proto__: null, fn, once });
    return id;
  }

  function unregisterCallback(id) {
    forget(callbacks, id);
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
    return stringify(args === undefined ? {} : args, (_key, value) => {
      if (typeof value === "string") return wellFormed(value);
      return value && typeof value === "object" && typeof value.__quvoChannelId === "number"
        ? "__CHANNEL__:" + value.__quvoChannelId
        : value;
    });
  }

  function settle(text, resolve, reject) {
    const answer = parse(text);
    if (answer.kind === "value") resolve(answer.value);
    else if (answer.kind === "bytes") resolve(decodeBase64(answer.bytes));
    else reject(answer.error);
  }

  // A name with half a surrogate pair would reach the shell as bytes no reader takes whole; it
  // travels with U+FFFD in its place, as argument texts do, and is answered as not found.
  // The arguments' text crosses to the other half as a message event's data, which passes between
  // worlds without a copy; the call's fields are read from no prototype a page could have changed.
  function invoke(cmd, args) {
    const id = nextCall++;
    let call;
    try {
      call = { __proto__: null, data: serialize(args), lastEventId: stringify([id, wellFormed(toText(cmd))]) };
    } catch (error) {
      return NativePromise.reject(toText(error));
    }
    return new NativePromise((resolve, reject) => {
      keep(pending, id, { __proto__: null, resolve, reject });
      dispatch(door, new NativeMessageEvent("quvo-call", call));
    });
  }

  Object.defineProperty(window, "__QUVO_IPC__", {
    value: Object.freeze({ invoke, transformCallback, unregisterCallback, settings }),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
