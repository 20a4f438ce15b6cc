// The talk screen over a real session with the test fakes: the form, the starters, the mode menu, the
// attachments and the feedback dialog with its dictation.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../../api";
import { kWalkthroughSeenKey } from "../../guide";
import { type FakeRequest, jwt, reply } from "../../test/fakeServer";
import { closeTalkHarness, kHeardText, settle, silenceTalkLogs, talkHarness, type TalkHarness, type TalkHarnessOptions } from "../../test/talkHarness";
import { FakeRecorder } from "../../test/fakeMicrophone";
import { kInferenceModeKey } from "../inference/inferenceMode";
import { kVoiceConstraints } from "../listening/microphoneStream";
import { TalkScreen } from "./TalkScreen";
import { kThanksMs } from "../feedback/useFeedbackDialog";

let h: TalkHarness;

async function setUp(options: TalkHarnessOptions = {}) {
  silenceTalkLogs();
  h = await talkHarness({ ...options, deps: { inferenceMode: () => localStorage.getItem(kInferenceModeKey) ?? "claude", ...options.deps } });
  // The first-run tour covers the form and the starters; these tests meet a returning user.
  localStorage.setItem(kWalkthroughSeenKey, "1");
}

afterEach(() => {
  cleanup();
  return closeTalkHarness(h);
});

function mount() {
  render(
    <MemoryRouter>
      <TalkScreen isVisible onboardingActive={false} initialIsAdmin={false} setVoiceState={vi.fn()} registerControl={vi.fn()} deps={() => h.deps} />
    </MemoryRouter>,
  );
}

function input(): HTMLInputElement {
  return screen.getByRole("textbox") as HTMLInputElement;
}

function type(text: string, { shift = false } = {}) {
  fireEvent.change(input(), { target: { value: text } });
  fireEvent.keyDown(input(), { key: "Enter", shiftKey: shift });
}

function events(name: string): FakeRequest[] {
  return h.server.received.filter((request) => request.path === "/events" && (request.body as { name?: string }).name === name);
}

/** A reply that starts and never ends: the session stays "speaking". */
function endlessReply(request: FakeRequest): Response | undefined {
  if (request.path !== "/talk" && request.path !== "/talk-free") return undefined;
  const body = new ReadableStream<Uint8Array>({
    start(controller) {
      controller.enqueue(new TextEncoder().encode('data: {"text":"Still talking"}\n\n'));
    },
  });
  return new Response(body, { status: 200, headers: { "Content-Type": "text/event-stream" } });
}

describe("the text form", () => {
  beforeEach(() => setUp());

  it("sends on Enter and not on Shift+Enter", async () => {
    mount();
    await settle();
    type("First words", { shift: true });
    await settle();
    expect(h.talkRequests()).toHaveLength(0);
    expect(input().value).toBe("First words");
    type("First words");
    await waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    expect(input().value).toBe("");
    expect(input().name).toBe("msg");
    expect(input().autocomplete).toBe("off");
  });

  it("keeps a message typed while the assistant speaks in the input, unsent", async () => {
    h.server.answer((request) => endlessReply(request) ?? reply({}));
    mount();
    await settle();
    type("Tell me a long story");
    await waitFor(() => expect(screen.getByTestId("talk-screen")).toBeTruthy());
    await waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    await settle();
    type("And another thing");
    await settle();
    expect(h.talkRequests()).toHaveLength(1);
    expect(input().value).toBe("And another thing");
  });
});

describe("the starter prompts", () => {
  beforeEach(() => setUp());

  it("ask their text in a typed session, report their key, and are gone while the session lasts", async () => {
    mount();
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "Show me my country's economy in plain language" }));
    await waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    const messages = (h.talkRequests()[0]!.body as { messages: { content: string }[] }).messages;
    expect(messages.at(-1)?.content).toBe("Show me my country's economy in plain language");
    await waitFor(() => expect(events("starter_prompt")).toHaveLength(1));
    expect(events("starter_prompt")[0]!.body).toMatchObject({ properties: { prompt: "starterEconomy" } });
    expect(screen.queryByRole("button", { name: "What does AI mean for jobs where I live?" })).toBeNull();
  });
});

describe("the inference-mode menu", () => {
  function openMenu() {
    fireEvent.click(screen.getByRole("button", { name: "Switch inference mode" }));
    return screen.getByRole("dialog", { name: "Inference mode" });
  }

  it("signed out offers only Gemini; the others read Sign in", async () => {
    await setUp();
    mount();
    const menu = openMenu();
    const buttons = [...menu.querySelectorAll("li button")] as HTMLButtonElement[];
    expect(buttons.map((button) => button.textContent)).toEqual([
      "ClaudeSign in",
      "GeminiGoogle",
      "GPT-5.5Sign in",
      "Grok 4.3Sign in",
      "DeepSeek V4 ProSign in",
      "Kimi K2.6Sign in",
      "Llama 3.3 · 70BSign in",
      "Qwen 2.5 · 72BSign in",
      "Mistral SmallSign in",
    ]);
    expect(buttons.filter((button) => !button.disabled).map((button) => button.textContent)).toEqual(["GeminiGoogle"]);
    expect(buttons[1]!.getAttribute("aria-current")).toBe("true");
  });

  it.each([
    ["Grok 4.3", null, "or:x-ai/grok-4.3", { model: "x-ai/grok-4.3", provider: "openrouter", previous: "claude" }, { provider: "openrouter", model: "x-ai/grok-4.3" }],
    ["Gemini", "or:openai/gpt-5.5", "gemini", { model: "gemini", provider: "google", previous: "or:openai/gpt-5.5" }, { provider: "google" }],
    ["Claude", "gemini", "claude", { model: "claude", provider: "anthropic", previous: "gemini" }, { provider: "anthropic" }],
  ])("signed in, choosing %s (stored %s) stores %s, reports it and answers from the next turn", async (label, stored, mode, selected, sent) => {
    await setUp({ signedIn: true });
    if (stored !== null) localStorage.setItem(kInferenceModeKey, stored);
    mount();
    const menu = openMenu();
    const current = menu.querySelector('[aria-current="true"]');
    expect(current?.textContent).toContain(stored === null ? "Claude" : stored === "gemini" ? "Gemini" : "GPT-5.5");
    fireEvent.click(screen.getByRole("button", { name: new RegExp(`^${label}`) }));
    expect(screen.queryByRole("dialog", { name: "Inference mode" })).toBeNull();
    expect(localStorage.getItem(kInferenceModeKey)).toBe(mode);
    await waitFor(() => expect(events("model_selected")).toHaveLength(1));
    expect(events("model_selected")[0]!.body).toMatchObject({ properties: selected });
    type("Which model is this?");
    await waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    expect(h.talkRequests()[0]!.body).toMatchObject(sent);
  });

  it("closes on a click outside it", async () => {
    await setUp();
    mount();
    const menu = openMenu();
    fireEvent.click(menu.parentElement!);
    expect(screen.queryByRole("dialog", { name: "Inference mode" })).toBeNull();
  });
});

describe("the next message's attachments", () => {
  beforeEach(() => setUp());

  it("sends only the second of two photos, once, with the file, and clears the chip when the message takes them", async () => {
    const { session } = h;
    session.attach({ base64: "Rmlyc3Q=", mimeType: "image/jpeg", label: "Photo" });
    session.attach({ base64: "U2Vjb25k", mimeType: "image/jpeg", label: "Photo" });
    session.attachFile({ name: "notes.md", content: "# Notes" });
    expect(session.getSnapshot()).toMatchObject({ attachmentLabel: "Photo", fileName: "notes.md" });
    session.startTextSession();
    await session.ask("What is in the photo?");
    expect(session.getSnapshot()).toMatchObject({ attachmentLabel: null, fileName: null });
    await session.ask("And now?");
    const [first, second] = h.talkRequests().map((request) => request.body as Record<string, unknown>);
    expect(first).toMatchObject({ attachment: { base64: "U2Vjb25k", mimeType: "image/jpeg" }, fileContext: "[File: notes.md]\n# Notes" });
    expect(second).not.toHaveProperty("attachment");
    expect(second).not.toHaveProperty("fileContext");
  });

  it("drops both with the chip's ×", async () => {
    mount();
    await settle();
    const file = Object.assign(new Blob(["z".repeat(9_000)]), { name: "long.txt" });
    fireEvent.change(screen.getByTestId("talk-file-input"), { target: { files: [file] } });
    await screen.findByText("long.txt");
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(screen.queryByText("long.txt")).toBeNull();
    type("Anything attached?");
    await waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    expect(h.talkRequests()[0]!.body).not.toHaveProperty("fileContext");
  });
});

describe("the feedback dialog", () => {
  function openFeedback() {
    fireEvent.click(screen.getByRole("button", { name: "Send feedback" }));
    return screen.getByRole("dialog", { name: "Feedback" });
  }
  function feedbackRequests() {
    return h.server.received.filter((request) => request.path === "/feedback");
  }
  function textArea() {
    return screen.getByRole("dialog", { name: "Feedback" }).querySelector("textarea")!;
  }

  it.each([
    ["without history, leaving the context out", false],
    ["with the last messages as context", true],
  ])("sends %s, thanks, and closes 2.5 s later", async (_name, withHistory) => {
    await setUp();
    mount();
    await settle();
    if (withHistory) {
      type("Hello there");
      await waitFor(() => expect(screen.getByRole("textbox")).toBeTruthy());
      await waitFor(() => expect(h.talkRequests()).toHaveLength(1));
      await act(() => settle(60));
    }
    openFeedback();
    fireEvent.click(screen.getByRole("button", { name: "Bug" }));
    expect(textArea().placeholder).toBe("What went wrong?");
    fireEvent.change(textArea(), { target: { value: "The orb froze" } });
    fireEvent.click(screen.getByRole("button", { name: "Send" }));
    await screen.findByText("Thanks for the feedback.");
    const [sent] = feedbackRequests();
    expect(sent!.method).toBe("POST");
    const body = sent!.body as Record<string, unknown>;
    expect(body).toMatchObject({ type: "bug", message: "The orb froze", voice_state: "idle" });
    if (withHistory) {
      expect(body.context).toEqual([
        { role: "user", content: "Hello there" },
        { role: "assistant", content: expect.stringContaining("stand-in") },
      ]);
    } else {
      expect(body).not.toHaveProperty("context");
    }
    await act(() => h.clock.advance(kThanksMs - 1));
    expect(screen.queryByRole("dialog", { name: "Feedback" })).not.toBeNull();
    await act(() => h.clock.advance(1));
    expect(screen.queryByRole("dialog", { name: "Feedback" })).toBeNull();
  });

  it("keeps the dialog and its text when the server refuses the feedback", async () => {
    await setUp({ answer: (request) => (request.path === "/feedback" ? reply({ error: "down" }, 500) : undefined) });
    mount();
    openFeedback();
    fireEvent.change(textArea(), { target: { value: "Please keep this" } });
    fireEvent.click(screen.getByRole("button", { name: "Send" }));
    await waitFor(() => expect(feedbackRequests()).toHaveLength(1));
    await waitFor(() => expect(screen.getByRole("button", { name: "Send" })).toHaveProperty("disabled", false));
    expect(textArea().value).toBe("Please keep this");
    expect(screen.queryByText("Thanks for the feedback.")).toBeNull();
  });

  it("stays open on a click outside while it sends", async () => {
    let answer!: (response: Response) => void;
    await setUp({ answer: (request) => (request.path === "/feedback" ? new Promise<Response>((resolve) => (answer = resolve)) : undefined) });
    mount();
    openFeedback();
    fireEvent.change(textArea(), { target: { value: "Slow network" } });
    fireEvent.click(screen.getByRole("button", { name: "Send" }));
    await screen.findByRole("button", { name: "Sending…" });
    fireEvent.click(screen.getByRole("dialog", { name: "Feedback" }).parentElement!);
    expect(screen.queryByRole("dialog", { name: "Feedback" })).not.toBeNull();
    answer(reply({ ok: true }, 201));
    await screen.findByText("Thanks for the feedback.");
  });

  it.each(["button", "outside", "sent"] as const)(
    "dictation while the session is paused opens the microphone, and closing by %s stops it",
    async (how) => {
      await setUp();
      mount();
      await settle();
      // A voice session, paused by the tap: the microphone is let go.
      fireEvent.click(screen.getByTestId("talk-tap"));
      await waitFor(() => expect(h.getUserMedia).toHaveBeenCalledTimes(1));
      await settle();
      fireEvent.click(screen.getByTestId("talk-tap"));
      await waitFor(() => expect(h.stream.stopped).toBe(true));

      openFeedback();
      fireEvent.click(screen.getByRole("button", { name: "Dictate feedback" }));
      await waitFor(() => expect(h.getUserMedia).toHaveBeenCalledTimes(2));
      expect(h.getUserMedia).toHaveBeenLastCalledWith(kVoiceConstraints);
      expect(textArea().placeholder).toBe("Listening…");
      const analyser = h.analyser();
      analyser.script([], 0.2);
      await act(() => h.clock.advance(200));
      expect(analyser.reads).toBeGreaterThan(0);
      const recorder = FakeRecorder.made.at(-1)!;
      expect(recorder.state).toBe("recording");

      if (how === "button") fireEvent.click(screen.getByRole("button", { name: "Close" }));
      if (how === "outside") fireEvent.click(screen.getByRole("dialog", { name: "Feedback" }).parentElement!);
      if (how === "sent") {
        fireEvent.change(textArea(), { target: { value: "Dictated" } });
        fireEvent.click(screen.getByRole("button", { name: "Send" }));
        await screen.findByText("Thanks for the feedback.");
        await act(() => h.clock.advance(kThanksMs));
      }
      expect(screen.queryByRole("dialog", { name: "Feedback" })).toBeNull();
      expect(recorder.state).toBe("inactive");
      const reads = analyser.reads;
      await act(() => h.clock.advance(500));
      expect(analyser.reads).toBe(reads);
    },
  );

  it("appends each dictated utterance to the text, and the talk detector records none of it as a turn", async () => {
    await setUp();
    mount();
    await settle();
    fireEvent.click(screen.getByTestId("talk-tap"));
    await waitFor(() => expect(h.session).toBeTruthy());
    await waitFor(() => expect(h.getUserMedia).toHaveBeenCalledTimes(1));
    await act(() => settle());
    // Past the detector's calibration, so that loud frames would start a recording of its own.
    await act(() => h.clock.advance(1_500));
    openFeedback();
    fireEvent.change(textArea(), { target: { value: "Note:" } });
    fireEvent.click(screen.getByRole("button", { name: "Dictate feedback" }));
    await act(() => settle());
    const made = FakeRecorder.made.length;
    h.analyser().script(Array<number>(60).fill(0.2), 0);
    await act(() => h.clock.advance(3_000));
    await act(() => settle(40));
    await waitFor(() => expect(textArea().value).toBe(`Note: ${kHeardText}`));
    expect(FakeRecorder.made.length).toBe(made + 1);
    expect(h.talkRequests()).toHaveLength(0);
  });
});

describe("signed in at mount", () => {
  it("shows the last stored reply with its tags removed once the text is shown", async () => {
    await setUp({ signedIn: true });
    const token = jwt({ sub: "talk-tests", exp: 4_102_444_800 });
    storeTokens(token, "refresh-token");
    h.session.startTextSession();
    await h.session.ask("Remember this");
    mount();
    await act(() => settle(40));
    expect(screen.queryByTestId("talk-reply")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Show text" }));
    const shown = await screen.findByTestId("talk-reply");
    expect(shown.textContent).toContain("Hello from the local Quvo stand-in server.");
    expect(shown.textContent).not.toMatch(/\[|\]/);
  });

  it("names the text switch by its state in a tooltip of its own, with no engine tooltip left to lag", async () => {
    await setUp({ signedIn: true });
    mount();
    await act(() => settle(40));
    const toolbar = screen.getByTestId("talk-toolbar");
    const tipOf = (name: string) => screen.getByRole("button", { name }).parentElement!.querySelector("[data-testid=tool-tip]")?.textContent;
    expect(toolbar.querySelectorAll("[title]")).toHaveLength(0);
    expect(tipOf("Show text")).toBe("Show text");
    fireEvent.click(screen.getByRole("button", { name: "Show text" }));
    expect(tipOf("Hide text")).toBe("Hide text");
    expect(toolbar.querySelectorAll("[title]")).toHaveLength(0);
  });
});
