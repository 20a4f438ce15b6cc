// Meeting transcription on the talk screen, over the desktop bridge and the fake server: the toolbar's
// button, the shell's segments and final transcript, the save that follows, the chip and the turns
// that carry the transcript.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { closeTalkHarness, settle, silenceTalkLogs, talkHarness, type TalkHarness } from "../../test/talkHarness";
import { reply, type FakeRequest } from "../../test/fakeServer";
import { kWalkthroughSeenKey } from "../../guide";
import { kFinalTranscriptWaitMs } from "./meetingCapture";
import { TalkScreen } from "../screen/TalkScreen";

const kStart = "Transcribe meeting audio";
const kStop = "Stop meeting transcription";

let h: TalkHarness;
let savedDocuments = 0;

/** The stand-in's answers unless a test overrides one: a key, notes by rule and numbered documents. */
function meetingRoutes(request: FakeRequest): Response | undefined {
  if (request.path === "/stt-key") return reply({ key: "recognizer-key" });
  if (request.path === "/meeting-notes") {
    const { transcript } = request.body as { transcript: string };
    return reply({ combined: `## Notes\n${transcript}`, title: "Planning call" });
  }
  if (request.method === "POST" && request.path === "/documents") return reply({ id: `doc-${++savedDocuments}` });
  return undefined;
}

async function setUp(override: (request: FakeRequest) => Response | undefined = () => undefined) {
  silenceTalkLogs();
  savedDocuments = 0;
  h = await talkHarness({ signedIn: true, answer: (request) => override(request) ?? meetingRoutes(request) });
  // The first-run tour covers the form; these tests meet a returning user.
  localStorage.setItem(kWalkthroughSeenKey, "1");
  h.bridge.handle("start_meeting_capture", () => null);
  h.bridge.handle("stop_meeting_capture", () => null);
  h.bridge.handle("open_screen_recording_settings", () => null);
  render(
    <MemoryRouter>
      <TalkScreen isVisible onboardingActive={false} initialIsAdmin={false} setVoiceState={vi.fn()} registerControl={vi.fn()} deps={() => h.deps} />
    </MemoryRouter>,
  );
  await settle();
}

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  return closeTalkHarness(h);
});

const segment = (speaker: string, text: string, timestamp = 1) => ({ speaker, text, timestamp });

function heard(...segments: ReturnType<typeof segment>[]) {
  act(() => {
    for (const piece of segments) h.bridge.fire("meeting_segment", piece);
  });
}

function ready(...segments: ReturnType<typeof segment>[]) {
  act(() => h.bridge.fire("meeting_transcript_ready", { segments }));
}

async function start() {
  fireEvent.click(screen.getByRole("button", { name: kStart }));
  await waitFor(() => expect(screen.getByRole("button", { name: kStop })).toBeTruthy());
}

async function stop() {
  fireEvent.click(screen.getByRole("button", { name: kStop }));
  await waitFor(() => expect(h.commands("stop_meeting_capture").length).toBeGreaterThan(0));
  await settle();
}

const chip = () => screen.queryByTestId("meeting-chip");
const chipText = () => chip()?.textContent ?? "";
const documents = () => h.server.received.filter((request) => request.method === "POST" && request.path === "/documents");
const notesRequests = () => h.server.received.filter((request) => request.path === "/meeting-notes");

async function typeTurn(text: string) {
  const input = screen.getByRole("textbox");
  fireEvent.change(input, { target: { value: text } });
  fireEvent.keyDown(input, { key: "Enter" });
  await waitFor(() => expect(h.talkRequests().length).toBeGreaterThan(0));
  return h.talkRequests().at(-1)!.body as Record<string, unknown>;
}

describe("a meeting on the talk screen", () => {
  it("hands the server's key to the shell with both listeners already up", async () => {
    await setUp();
    let listenersAtStart: number[] = [];
    h.bridge.handle("start_meeting_capture", () => {
      listenersAtStart = [h.bridge.listenerCount("meeting_segment"), h.bridge.listenerCount("meeting_transcript_ready")];
      return null;
    });
    await start();
    expect(h.commands("start_meeting_capture")).toEqual([{ googleSttKey: "recognizer-key" }]);
    expect(listenersAtStart).toEqual([1, 1]);
    expect(chipText()).toBe("Transcribing…");
  });

  it("starts with an empty key when the server has none for it", async () => {
    await setUp((request) => (request.path === "/stt-key" ? reply({}, 503) : undefined));
    await start();
    expect(h.commands("start_meeting_capture")).toEqual([{ googleSttKey: "" }]);
  });

  it("saves after the final transcript, whose last buffers only it carries, and shows the saved link", async () => {
    await setUp();
    await start();
    heard(segment("You", "Let us plan the launch.", 1));
    await stop();
    // Stopped but not yet final: nothing is saved, and the capture still shows.
    expect(documents()).toHaveLength(0);
    expect(chipText()).toBe("Transcribing…");

    ready(segment("Them", "Sounds good.", 0), segment("You", "Let us plan the launch.", 1), segment("You", "See you Monday.", 2));
    await waitFor(() => expect(chipText()).toBe("Transcript saved to Documents"));
    const transcript = "Them: Sounds good.\nYou: Let us plan the launch.\nYou: See you Monday.";
    expect(notesRequests().map((request) => request.body)).toEqual([{ transcript }]);
    expect(documents().map((request) => request.body)).toEqual([
      {
        title: "Planning call",
        doc_type: "meeting",
        content: `## Notes\n${transcript}`,
        metadata: { word_count: 13, platform: "screen_share" },
      },
    ]);
    expect(screen.getByRole("link", { name: "Transcript saved to Documents" }).getAttribute("href")).toBe("/documents/doc-1");
    expect(screen.getByRole("button", { name: kStart })).toBeTruthy();
    expect(h.bridge.listenerCount("meeting_segment") + h.bridge.listenerCount("meeting_transcript_ready")).toBe(0);

    // Every turn carries the held transcript, and the saved meeting leads the document titles.
    const body = await typeTurn("What did we decide?");
    expect(body.meetingTranscript).toBe(transcript);
    expect((body.documentTitles as unknown[])[0]).toEqual({ id: "doc-1", title: "Planning call", type: "meeting" });
  });

  it("keeps what it held at the stop when the final transcript does not come within a minute", async () => {
    await setUp();
    await start();
    heard(segment("You", "Only this was heard."));
    await stop();
    await act(() => h.clock.advance(kFinalTranscriptWaitMs - 1));
    expect(documents()).toHaveLength(0);
    await act(() => h.clock.advance(1));
    await waitFor(() => expect(chipText()).toBe("Transcript saved to Documents"));
    expect(notesRequests().map((request) => request.body)).toEqual([{ transcript: "You: Only this was heard." }]);
    expect(screen.getByRole("button", { name: kStart })).toBeTruthy();
    // A final transcript arriving after that has nobody listening.
    expect(h.bridge.listenerCount("meeting_transcript_ready")).toBe(0);
  });

  it("runs two meetings in a row, the second starting afresh with each of its lines once", async () => {
    await setUp();
    await start();
    heard(segment("You", "First meeting."));
    await stop();
    ready(segment("You", "First meeting."));
    await waitFor(() => expect(chipText()).toBe("Transcript saved to Documents"));

    await start();
    expect(chipText()).toBe("Transcribing…");
    expect(h.bridge.listenerCount("meeting_segment")).toBe(1);
    heard(segment("Them", "Second one.", 5), segment("You", "Right.", 6));
    expect((await typeTurn("Who spoke?")).meetingTranscript).toBe("Them: Second one.\nYou: Right.");
    await stop();
    ready(segment("Them", "Second one.", 5), segment("You", "Right.", 6));
    await waitFor(() => expect(documents()).toHaveLength(2));
    expect((documents()[1]!.body as { content: string }).content).toBe("## Notes\nThem: Second one.\nYou: Right.");
    await waitFor(() => expect(screen.getByRole("link", { name: "Transcript saved to Documents" }).getAttribute("href")).toBe("/documents/doc-2"));
  });

  it("saves nothing of a meeting where no one spoke, and the chip goes with its end", async () => {
    await setUp();
    await start();
    await stop();
    ready();
    await settle();
    expect(chip()).toBeNull();
    expect(notesRequests()).toHaveLength(0);
    expect(documents()).toHaveLength(0);
  });

  it("with the notes down, saves the raw transcript under a dated title", async () => {
    vi.useFakeTimers({ toFake: ["Date"], now: new Date(2026, 2, 5, 10, 0) });
    await setUp((request) => (request.path === "/meeting-notes" ? reply({ error: "down" }, 502) : undefined));
    await start();
    heard(segment("You", "  Budget first.  "));
    await stop();
    ready();
    await waitFor(() => expect(documents()).toHaveLength(1));
    expect(documents()[0]!.body).toMatchObject({ title: "Meeting — Mar 5, 2026", content: "You:   Budget first.", doc_type: "meeting" });
  });

  it.each([
    ["a refusal", reply({ error: "nope" }, 500)],
    ["an answer without an id", reply({ ok: true })],
  ])("shows the failed save after %s, counting words while it saves, and dismisses it", async (_case, answer) => {
    let release: () => void = () => undefined;
    const answered = new Promise<void>((resolve) => (release = resolve));
    await setUp((request) => (request.method === "POST" && request.path === "/documents" ? answered.then(() => answer) : undefined) as Response | undefined);
    await start();
    heard(segment("You", "one two three"));
    await stop();
    ready();
    await waitFor(() => expect(chipText()).toBe("Saving transcript (4 words)…"));
    release();
    await waitFor(() => expect(chipText()).toBe("Save failed — tap to dismiss"));
    fireEvent.click(chip()!);
    expect(chip()).toBeNull();
    expect((await typeTurn("Anything?")).meetingTranscript).toBeUndefined();
  });

  it.each([
    ["Screen recording permission denied", "Screen recording permission required. Open System Settings to grant access.", 1],
    ["screen-record access is off", "Screen recording permission required. Open System Settings to grant access.", 1],
    ["Google STT key not configured", "Google STT key not configured", 0],
  ])("a start failing with %j shows %j and opens the settings %d times", async (failure, shown, opened) => {
    await setUp();
    h.bridge.handle("start_meeting_capture", () => {
      throw new Error(failure);
    });
    fireEvent.click(screen.getByRole("button", { name: kStart }));
    await waitFor(() => expect(chipText()).toBe(shown));
    expect(h.commands("open_screen_recording_settings")).toHaveLength(opened);
    expect(screen.getByRole("button", { name: kStart })).toBeTruthy();
    expect(h.bridge.listenerCount("meeting_segment") + h.bridge.listenerCount("meeting_transcript_ready")).toBe(0);
    fireEvent.click(chip()!);
    expect(chip()).toBeNull();
  });

  it("starts nothing when the shell will not listen, and takes down the listener that came up", async () => {
    await setUp();
    const listen = h.bridge.handlerFor("plugin:event|listen")!;
    h.bridge.handle("plugin:event|listen", (args) => {
      if (args.event === "meeting_transcript_ready") throw new Error("listen refused");
      return listen(args);
    });
    try {
      fireEvent.click(screen.getByRole("button", { name: kStart }));
      await waitFor(() => expect(chipText()).toBe("listen refused"));
    } finally {
      h.bridge.handle("plugin:event|listen", listen);
    }
    expect(h.commands("start_meeting_capture")).toHaveLength(0);
    expect(h.bridge.listenerCount("meeting_segment")).toBe(0);
    expect(screen.getByRole("button", { name: kStart })).toBeTruthy();
  });

  it("ends the capture at once when the stop fails, and saves what was heard", async () => {
    await setUp();
    await start();
    heard(segment("Them", "Before the failure."));
    h.bridge.handle("stop_meeting_capture", () => {
      throw new Error("Capture stream lost");
    });
    fireEvent.click(screen.getByRole("button", { name: kStop }));
    await waitFor(() => expect(screen.getByRole("button", { name: kStart })).toBeTruthy());
    expect(h.bridge.listenerCount("meeting_segment") + h.bridge.listenerCount("meeting_transcript_ready")).toBe(0);
    await waitFor(() => expect(chipText()).toBe("Transcript saved to Documents"));
    expect(notesRequests().map((request) => request.body)).toEqual([{ transcript: "Them: Before the failure." }]);
  });

  it("keeps a transcript dismissed during the capture dismissed when the final one arrives", async () => {
    await setUp();
    await start();
    heard(segment("You", "Private aside."));
    fireEvent.click(chip()!);
    await waitFor(() => expect(h.commands("stop_meeting_capture")).toHaveLength(1));
    heard(segment("You", "Still talking."));
    ready(segment("You", "Private aside."), segment("You", "Still talking."));
    await settle();
    expect(chip()).toBeNull();
    expect(screen.getByRole("button", { name: kStart })).toBeTruthy();
    expect(documents()).toHaveLength(0);
    expect((await typeTurn("Hello")).meetingTranscript).toBeUndefined();
  });
});
