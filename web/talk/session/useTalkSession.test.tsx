// The talk screen's session hook: shell events, the voice-state context, and the Space and M keys.
import { act, cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { closeTalkHarness, settle, silenceTalkLogs, talkHarness, type TalkHarness } from "../../test/talkHarness";
import { useTalkSession, type TalkSessionBindings } from "./useTalkSession";

let h: TalkHarness;

beforeEach(async () => {
  silenceTalkLogs();
  h = await talkHarness();
});
afterEach(() => {
  cleanup();
  return closeTalkHarness(h);
});

function mounted() {
  const bindings = {
    setVoiceState: vi.fn<TalkSessionBindings["setVoiceState"]>(),
    registerControl: vi.fn<TalkSessionBindings["registerControl"]>(),
    deps: () => h.deps,
  };
  const view = renderHook(() => useTalkSession(bindings));
  const session = () => {
    const current = view.result.current.session;
    if (!current) throw new Error("no session yet");
    return current;
  };
  return { ...view, bindings, session };
}

function press(type: "keydown" | "keyup", key: string, { target = document.body, repeat = false } = {}) {
  const event = new KeyboardEvent(type, { key, repeat, bubbles: true, cancelable: true });
  target.dispatchEvent(event);
  return event;
}

describe("the talk session on the talk screen", () => {
  it("keeps one listener per shell event while mounted, and registers and clears the primary action", async () => {
    const { bindings, unmount } = mounted();
    await waitFor(() => expect(h.bridge.listenerCount("quvo://toggle")).toBe(1));
    expect(h.bridge.listenerCount("quvo://clipboard")).toBe(1);
    expect(bindings.registerControl).toHaveBeenCalledWith(expect.any(Function));
    unmount();
    expect(h.bridge.listenerCount("quvo://toggle")).toBe(0);
    expect(h.bridge.listenerCount("quvo://clipboard")).toBe(0);
    expect(bindings.registerControl).toHaveBeenLastCalledWith(null);
  });

  it("survives payloads it cannot read and acts on the ones it can", async () => {
    const { session } = mounted();
    await waitFor(() => expect(h.bridge.listenerCount("quvo://clipboard")).toBe(1));
    for (const payload of [42, { text: "no" }, null, ["a"]]) h.bridge.fire("quvo://clipboard", payload);
    h.bridge.fire("quvo://clipboard", "copied words");
    await waitFor(async () => expect((await session().conversation.desktop.forRequest()).clipboard).toBe("copied words"));
    h.bridge.fire("quvo://toggle", { unexpected: true });
    await waitFor(() => expect(session().getSnapshot().voiceState).toBe("listening"));
  });

  it("reports the voice state, the transcript and the reply to the voice-state context", async () => {
    const { bindings } = mounted();
    await waitFor(() => expect(bindings.registerControl).toHaveBeenCalled());
    const control = bindings.registerControl.mock.calls[0]![0]!;
    await act(async () => {
      control();
      await settle();
    });
    await waitFor(() => expect(bindings.setVoiceState).toHaveBeenLastCalledWith({ vs: "listening", transcript: "", lastResponse: "" }));
    await act(async () => {
      control();
      await settle();
    });
    expect(bindings.setVoiceState).toHaveBeenLastCalledWith({ vs: "idle", transcript: "", lastResponse: "" });
  });

  it("takes Space and M only during a session and outside text fields", async () => {
    const { session } = mounted();
    await waitFor(() => expect(session()).toBeDefined());
    expect(press("keydown", " ").defaultPrevented).toBe(false);

    await act(() => session().startVoiceSession());
    const input = document.createElement("input");
    document.body.append(input);
    expect(press("keydown", " ", { target: input }).defaultPrevented).toBe(false);
    press("keydown", "m", { target: input });
    expect(session().getSnapshot()).toMatchObject({ muted: false, pushToTalk: { recording: false } });

    act(() => {
      expect(press("keydown", " ").defaultPrevented).toBe(true);
    });
    expect(session().getSnapshot().pushToTalk.recording).toBe(true);
    act(() => {
      expect(press("keydown", " ", { repeat: true }).defaultPrevented).toBe(true);
      press("keyup", " ");
    });
    expect(session().getSnapshot().pushToTalk.recording).toBe(false);
    act(() => {
      press("keydown", "M");
    });
    expect(session().getSnapshot().muted).toBe(true);
    input.remove();
  });

  it("leaves Space and M to an open modal sheet, yet lets a hold begun before it end", async () => {
    const { session } = mounted();
    await waitFor(() => expect(session()).toBeDefined());
    await act(() => session().startVoiceSession());
    act(() => {
      press("keydown", " ");
    });
    const sheet = document.createElement("div");
    sheet.setAttribute("aria-modal", "true");
    document.body.append(sheet);
    act(() => {
      press("keyup", " ");
    });
    expect(session().getSnapshot().pushToTalk.recording).toBe(false);
    act(() => {
      expect(press("keydown", " ").defaultPrevented).toBe(false);
      press("keydown", "m");
    });
    expect(session().getSnapshot()).toMatchObject({ muted: false, pushToTalk: { recording: false } });
    sheet.remove();
    act(() => {
      press("keydown", "m");
    });
    expect(session().getSnapshot().muted).toBe(true);
  });

  it("leaves alone a key that a sheet took before the session heard it, though the sheet is gone by then", async () => {
    const { session } = mounted();
    await waitFor(() => expect(session()).toBeDefined());
    await act(() => session().startVoiceSession());
    // The tour's last Space closes the tour: in a real key press its sheet can be gone when the
    // session's listener runs, and only the cancelled default still tells whose key it was.
    const sheetTakes = (event: KeyboardEvent) => event.preventDefault();
    window.addEventListener("keydown", sheetTakes, { capture: true });
    act(() => {
      press("keydown", " ");
      press("keydown", "m");
    });
    expect(session().getSnapshot()).toMatchObject({ muted: false, pushToTalk: { recording: false } });
    window.removeEventListener("keydown", sheetTakes, { capture: true });
    act(() => {
      press("keydown", "m");
    });
    expect(session().getSnapshot().muted).toBe(true);
  });
});
