// The bridge's half in a script world of its own, injected at document start into our own main frame
// only. No page script runs in this world: only it holds the launch secret and sees the shell's
// message handler, so what the page posts reaches the shell only through here, and what the shell
// would refuse for its size is refused here before anything of it is posted. The page's half
// (bridge.js) calls through a door, a message port both halves hold and the page never sees: the
// page's half hands it over at document start, before any page script runs.
(function () {
  "use strict";
  const secret = "@QUVO_SECRET@";
  // A text has at least as many UTF-8 bytes as UTF-16 units, so a longer one is past the shell's
  // limit for sure; the shell checks the bytes of the rest.
  const maxArgsBytes = "@QUVO_MAX_ARGS_BYTES@";
  const tooLargeAnswer = JSON.stringify({ kind: "error", error: "@QUVO_TOO_LARGE_ARGS@" });
  const handler = window.webkit.messageHandlers.quvoIpc;
  let door = null;

  // Whatever crosses the door is a message event: its data is the text, its lastEventId the number
  // of the call or callback it is for. Texts cross between the worlds as they are, where an object
  // would be copied whole on its way.
  function send(type, id, text) {
    door.dispatchEvent(new MessageEvent(type, { data: text, lastEventId: String(id) }));
  }

  function answer(id, text) {
    send("quvo-answer", id, text);
  }

  // A call's data is its arguments' JSON text, its lastEventId the JSON of [number, command].
  function call(event) {
    let header;
    try {
      header = JSON.parse(event.lastEventId);
    } catch {
      return;
    }
    const args = event.data;
    if (!Array.isArray(header) || header.length !== 2) return;
    const [id, cmd] = header;
    if (!Number.isSafeInteger(id) || typeof cmd !== "string" || typeof args !== "string") return;
    if (args.length > maxArgsBytes) return answer(id, tooLargeAnswer);
    handler.postMessage({ secret, cmd, args }).then(
      (text) => answer(id, text),
      (error) => answer(id, JSON.stringify({ kind: "error", error: String(error) })),
    );
  }

  function open(event) {
    if (door || !(event instanceof MessageEvent) || event.ports.length !== 1) return;
    document.removeEventListener("quvo-door", open);
    door = event.ports[0];
    door.addEventListener("quvo-call", call);
    door.dispatchEvent(new Event("quvo-door-open"));
  }

  document.addEventListener("quvo-door", open);
  // Which half starts first is the web view's choice: when it is this one, the page's half hands
  // the door over as it starts; otherwise it is asked for it now.
  document.dispatchEvent(new Event("quvo-door-wanted"));

  // Called by the shell, in this world, with a callback id and the JSON text of the value.
  function deliver(id, text) {
    if (door) send("quvo-deliver", id, text);
  }

  Object.defineProperty(window, "__QUVO_BRIDGE__", {
    value: Object.freeze({ deliver }),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
