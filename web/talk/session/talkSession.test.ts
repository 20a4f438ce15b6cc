// The talk session: opening the microphone, the detector's turns, pause and interrupt, toggle, push-to-talk.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { deferred, reply } from "../../test/fakeServer";
import { localStore } from "../../memory";
import { FakeRecorder, FakeStream } from "../../test/fakeMicrophone";
import {
  closeTalkHarness,
  desktopAnswers,
  kHeardText,
  settle,
  silenceTalkLogs,
  talkHarness,
  type TalkHarness,
} from "../../test/talkHarness";
import { kVoiceConstraints } from "../listening/microphoneStream";
import type { VoiceRecorder } from "../recording";
import { kFrameMs } from "../listening/voiceActivityDetector";
import { onPageRecording, takeMicrophoneForPage } from "./pageRecording";

const kLoud = 0.3;
const kQuiet = 0.001;

/** A reply whose first words arrive and whose stream then stays open: the turn is speaking. */
function firstWordsThenOpen(): ReadableStream<Uint8Array> {
  return new ReadableStream({ start: (c) => c.enqueue(new TextEncoder().encode('data: {"text":"Once upon a time"}\n\n')) });
}

function frames(count: number, level: number): number[] {
  return new Array<number>(count).fill(level);
}

let h: TalkHarness;

/** A sample recorder whose every recording hands over `samples` when it stops. */
function recorderOf(samples: Float32Array): VoiceRecorder {
  return {
    kind: "samples",
    start: (onRecorded) => {
      const recording = {
        isRecording: true,
        stop: () => {
          recording.isRecording = false;
          onRecorded({ kind: "samples", samples }, recording);
        },
        drop: () => {
          recording.isRecording = false;
        },
      };
      return recording;
    },
    close: () => {},
  };
}

beforeEach(silenceTalkLogs);
afterEach(() => closeTalkHarness(h));

/** A voice session listening in a room already measured (no calibration), the microphone scripted. */
async function listening(levels: number[] = [], rest = kQuiet, options?: Parameters<typeof talkHarness>[0]) {
  h = await talkHarness(options);
  h.context.nextAnalyser.script(levels, rest);
  (h.session as unknown as { detector: { noiseFloor: number } }).detector.noiseFloor = 0.02;
  await h.session.startVoiceSession();
  return h;
}

const state = () => h.session.getSnapshot().voiceState;

function transcriptions() {
  return h.server.received.filter((request) => request.path.startsWith("/transcribe"));
}

describe("starting a voice session", () => {
  it("asks the shell for the microphone, opens it with the voice constraints and listens", async () => {
    h = await talkHarness();
    const talked = vi.fn();
    window.addEventListener("quvo:talked", talked);
    await h.session.startVoiceSession();
    window.removeEventListener("quvo:talked", talked);

    expect(h.commands("request_mic_permission")).toHaveLength(1);
    expect(h.getUserMedia).toHaveBeenCalledWith(kVoiceConstraints);
    expect(h.analyser().fftSize).toBe(512);
    expect(h.context.sources.map((source) => source.target)).toEqual([h.analyser()]);
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "listening", sessionActive: true, micLive: true });
    expect(h.emitted("quvo://voice-state")).toEqual(["listening"]);
    expect(localStorage.getItem("quvo.talk.hasSession")).toBe("1");
    expect(talked).toHaveBeenCalledOnce();
    await h.session.startVoiceSession();
    expect(h.getUserMedia).toHaveBeenCalledOnce();
  });

  it("counts a permission request that fails (rather than answers false) as granted", async () => {
    h = await talkHarness();
    h.bridge.handle("request_mic_permission", () => {
      throw new Error("the permission service is not there");
    });
    await h.session.startVoiceSession();
    expect(h.getUserMedia).toHaveBeenCalledWith(kVoiceConstraints);
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "listening", micScreen: null, micLive: true });
  });

  it("shows the desktop's microphone screen when the shell refuses, and asks again on Try again", async () => {
    h = await talkHarness();
    h.bridge.handle("request_mic_permission", () => false);
    await h.session.startVoiceSession();
    expect(h.session.getSnapshot()).toMatchObject({ micScreen: { nativeDenied: true }, voiceState: "idle" });
    expect(h.getUserMedia).not.toHaveBeenCalled();

    h.bridge.handle("request_mic_permission", () => true);
    h.session.retryMicrophone();
    expect(h.session.getSnapshot()).toMatchObject({ micScreen: null, sessionActive: false });
    await h.clock.advance(50);
    await vi.waitFor(() => expect(state()).toBe("listening"));
    expect(h.commands("request_mic_permission")).toHaveLength(2);
  });

  it("retries with plain audio once, and shows the screen when that fails too", async () => {
    h = await talkHarness();
    h.getUserMedia.mockRejectedValue(new DOMException("denied", "NotAllowedError"));
    await h.session.startVoiceSession();
    expect(h.getUserMedia.mock.calls).toEqual([[kVoiceConstraints], [{ audio: true }]]);
    expect(h.session.getSnapshot()).toMatchObject({ micScreen: { nativeDenied: true }, voiceState: "idle" });
  });
});

describe("the detector in a session", () => {
  it("hands a spoken utterance to transcription and then to the turn, and listens again afterwards", async () => {
    await listening([kLoud, kLoud, kLoud, ...frames(40, kQuiet)]);
    await h.clock.advance(kFrameMs);
    expect(h.commands("stop_speech")).toHaveLength(1);
    expect(FakeRecorder.recording()).toHaveLength(1);

    await h.clock.advance(42 * kFrameMs);
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    expect(transcriptions()).toHaveLength(1);
    expect(transcriptions()[0]!.headers.get("Content-Type")).toBe("audio/webm;codecs=opus");
    await vi.waitFor(() => expect(state()).toBe("listening"));
    expect(h.emitted("quvo://voice-state")).toEqual(["listening", "thinking", "speaking", "listening"]);
    const messages = (h.talkRequests()[0]!.body as { messages: unknown[] }).messages;
    expect(messages.at(-1)).toEqual({ role: "user", content: kHeardText });
    expect((h.talkRequests()[0]!.body as { userVoiceEmotion: string }).userVoiceEmotion).toBe("energized");

    // The room is measured before the detector runs again: the loudest reading becomes the floor, and
    // a floor that high needs no calibration.
    const reads = h.analyser().reads;
    h.analyser().script([...frames(17, 0.02), 0.04], kQuiet);
    await h.clock.advance(18 * kFrameMs);
    expect(h.analyser().reads - reads).toBe(18);
    h.analyser().script([kLoud], kQuiet);
    await h.clock.advance(kFrameMs);
    expect(FakeRecorder.recording()).toHaveLength(1);
  });

  it.each([
    ["a short blob", 499, 40, 0],
    ["a whole one", 500, 40, 1],
  ])("drops %s and sends the rest", async (_case, bytes, quietFrames, sent) => {
    await listening([kLoud, ...frames(quietFrames, kQuiet)]);
    FakeRecorder.bytes = bytes;
    await h.clock.advance((quietFrames + 1) * kFrameMs);
    await settle();
    expect(transcriptions()).toHaveLength(sent);
  });

  it.each([
    ["124 samples (496 bytes) as too short", 124, 0.2, 0, "utteranceTooShort"],
    ["under 0.3 s of samples as too short", 4_799, 0.2, 0, "utteranceTooShort"],
    ["near silence as too quiet", 16_000, 0.005, 0, "utteranceTooQuiet"],
    ["0.3 s of sound by sending it", 4_800, 0.2, 1, null],
  ])("judges the raw form: %s", async (_case, samples, level, sent, notice) => {
    h = await talkHarness({ deps: { openRecorder: async () => recorderOf(new Float32Array(samples).fill(level)) } });
    h.context.nextAnalyser.script([kLoud, ...frames(40, kQuiet)], kQuiet);
    (h.session as unknown as { detector: { noiseFloor: number } }).detector.noiseFloor = 0.02;
    await h.session.startVoiceSession();
    await h.clock.advance(41 * kFrameMs);
    await settle();
    expect(transcriptions()).toHaveLength(sent);
    expect(h.session.getSnapshot().error).toEqual(notice === null ? null : { key: notice });
    if (sent) expect(transcriptions()[0]!.headers.get("Content-Type")).toBe("application/octet-stream");
  });

  it("keeps measuring while muted, and still ends the system voice, but records nothing", async () => {
    await listening([kQuiet, kLoud, kLoud], kQuiet);
    h.session.toggleMute();
    await h.clock.advance(kFrameMs);
    expect(h.session.amplitude.current).toBeCloseTo(kQuiet, 6);
    await h.clock.advance(kFrameMs);
    expect(h.session.amplitude.current).toBeCloseTo(kLoud, 6);
    expect(h.commands("stop_speech")).toHaveLength(1);
    expect(FakeRecorder.made).toHaveLength(0);
  });

  it.each([
    ["sends what was said so far when it lasted 250 ms", 10, 1],
    ["drops it when mute cut it shorter", 5, 0],
  ])("muting mid-utterance %s", async (_case, loudFrames, sent) => {
    await listening(frames(20, kLoud));
    await h.clock.advance(loudFrames * kFrameMs);
    h.session.toggleMute();
    expect(FakeRecorder.recording()).toHaveLength(0);
    await settle();
    expect(transcriptions()).toHaveLength(sent);
  });

  it("reports a refused transcription and one that cannot be reached, and keeps listening", async () => {
    await listening([kLoud, ...frames(40, kQuiet), kLoud, ...frames(40, kQuiet)], kQuiet, {
      answer: (request) => (request.path === "/transcribe-free" ? new Response("no", { status: 503 }) : undefined),
    });
    await h.clock.advance(41 * kFrameMs);
    await vi.waitFor(() =>
      expect(h.session.getSnapshot().error).toEqual({ key: "transcribeFailed", status: 503 }),
    );
    expect(state()).toBe("listening");
    h.server.answer(() => Promise.reject(new TypeError("Failed to fetch")));
    await h.clock.advance(41 * kFrameMs);
    await vi.waitFor(() => expect(h.session.getSnapshot().error).toEqual({ key: "transcriptionUnreachable" }));
    expect(state()).toBe("listening");
  });
});

describe("pause, interrupt and the tap", () => {
  it("pauses on a tap: the recording is dropped and the microphone let go; a second tap opens it again", async () => {
    await listening(frames(10, kLoud));
    await h.clock.advance(3 * kFrameMs);
    h.session.tap();
    await settle();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", userPaused: true, micLive: false });
    expect(h.stream.stopped).toBe(true);
    expect(transcriptions()).toHaveLength(0);

    h.session.tap();
    await vi.waitFor(() => expect(state()).toBe("listening"));
    expect(h.getUserMedia).toHaveBeenCalledTimes(2);
    expect(h.session.getSnapshot()).toMatchObject({ userPaused: false, micLive: true });
  });

  it("interrupts a reply while it speaks: nothing is stored, the system voice ends and the detector runs", async () => {
    const talkAnswer = deferred<Response>();
    const hanging = new ReadableStream<Uint8Array>({
      start(controller) {
        controller.enqueue(new TextEncoder().encode('data: {"text":"Once upon a time, "}\n'));
      },
    });
    await listening([], kQuiet, { answer: (request) => (request.path === "/talk-free" ? talkAnswer.promise : undefined) });
    const turn = h.session.ask("Tell me a story");
    talkAnswer.resolve(new Response(hanging));
    await vi.waitFor(() => expect(state()).toBe("speaking"));
    const stopsBefore = h.commands("stop_speech").length;
    h.session.tap();
    await turn;
    expect(state()).toBe("listening");
    expect(h.commands("stop_speech").length).toBe(stopsBefore + 1);
    expect(h.storedTurns()).toEqual([]);
    expect(h.session.conversation.history.at(-1)).toEqual({ role: "user", content: "Tell me a story" });
    const reads = h.analyser().reads;
    await h.clock.advance(5 * kFrameMs);
    expect(h.analyser().reads - reads).toBe(5);
  });

  it("lets a tap interrupt a turn stuck in thinking", async () => {
    await listening([], kQuiet, { answer: (request) => (request.path === "/talk-free" ? new Promise(() => {}) : undefined) });
    const turn = h.session.ask("Anyone there?");
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    expect(state()).toBe("thinking");
    h.session.tap();
    await turn;
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "listening", error: null });
  });

  it("does not measure the room or start listening a second time after an interrupt while the voice finishes", async () => {
    const voice = deferred<null>();
    await listening([], kQuiet);
    h.bridge.handle("speak_text", () => voice.promise);
    const turn = h.session.ask("Say something");
    await vi.waitFor(() => expect(h.emitted("quvo://response")).toHaveLength(1));
    expect(state()).toBe("speaking");
    h.session.interrupt();
    await turn;
    const reads = h.analyser().reads;
    await h.clock.advance(18 * kFrameMs);
    // The detector's frames alone: a measurement would read as often again.
    expect(h.analyser().reads - reads).toBe(18);
    expect(h.emitted("quvo://voice-state").filter((reported) => reported === "listening")).toHaveLength(2);
  });
});

describe("the shell's toggle", () => {
  const gatherCommands = Object.keys(desktopAnswers);

  it("starts a voice session when none is active, after gathering the desktop's context", async () => {
    h = await talkHarness();
    await h.session.toggle();
    const order = h.bridge.calls.map((call) => call.cmd);
    for (const command of gatherCommands) expect(order.indexOf(command)).toBeLessThan(order.indexOf("request_mic_permission"));
    expect(state()).toBe("listening");
  });

  it("while listening pauses, lets the microphone go and drops a recording in progress", async () => {
    await listening(frames(10, kLoud));
    await h.clock.advance(3 * kFrameMs);
    expect(FakeRecorder.recording()).toHaveLength(1);
    await h.session.toggle();
    await settle();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", userPaused: true, micLive: false });
    expect(h.stream.stopped).toBe(true);
    expect(FakeRecorder.recording()).toHaveLength(0);
    expect(transcriptions()).toHaveLength(0);
    const reads = h.analyser().reads;
    await h.clock.advance(10 * kFrameMs);
    expect(h.analyser().reads).toBe(reads);
  });

  it("while idle after a failed turn listens again", async () => {
    await listening([], kQuiet, { answer: (request) => (request.path === "/talk-free" ? reply({}, 500) : undefined) });
    await h.session.ask("hello");
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", userPaused: false });
    await h.session.toggle();
    expect(state()).toBe("listening");
    const reads = h.analyser().reads;
    await h.clock.advance(3 * kFrameMs);
    expect(h.analyser().reads - reads).toBe(3);
  });

  it.each([
    ["after a tap's pause, opens the microphone again", "tap", 2],
    ["after its own pause, opens the microphone again too", "toggle", 2],
  ])("resumes %s", async (_case, pausedBy, opened) => {
    await listening();
    if (pausedBy === "tap") await h.session.togglePause();
    else await h.session.toggle();
    expect(h.session.getSnapshot().userPaused).toBe(true);
    await h.session.toggle();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "listening", userPaused: false, micLive: true });
    expect(h.getUserMedia).toHaveBeenCalledTimes(opened);
  });

  it.each(["thinking", "speaking"] as const)("while %s gathers the context again and changes nothing else", async (busy) => {
    const talkAnswer = deferred<Response>();
    await listening([], kQuiet, { answer: (request) => (request.path === "/talk-free" ? talkAnswer.promise : undefined) });
    const turn = h.session.ask("Plan my week");
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    if (busy === "speaking") {
      talkAnswer.resolve(new Response(firstWordsThenOpen()));
      await vi.waitFor(() => expect(state()).toBe("speaking"));
    }
    const gathered = h.commands("get_focus_mode").length;
    await h.session.toggle();
    expect(h.commands("get_focus_mode").length).toBe(gathered + 1);
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: busy, userPaused: false });
    h.session.interrupt();
    await turn;
  });
});

describe("push-to-talk", () => {
  it("ducks the voice and clears mute while held, and restores both on release", async () => {
    await listening();
    h.session.toggleMute();
    h.session.pushToTalkDown();
    expect(h.session.getSnapshot()).toMatchObject({ muted: false, pushToTalk: { recording: true, queued: false } });
    expect(h.session.volume.current).toBe(0.12);
    h.session.pushToTalkUp();
    expect(h.session.getSnapshot()).toMatchObject({ muted: true, pushToTalk: { recording: false, queued: false } });
    expect(h.session.volume.current).toBe(1);
  });

  it("stops and drops the detector's recording and starts none while held, so the words are asked once", async () => {
    await listening(frames(30, kLoud), kQuiet);
    await h.clock.advance(2 * kFrameMs);
    expect(FakeRecorder.recording()).toHaveLength(1);
    h.session.pushToTalkDown();
    await h.clock.advance(60 * kFrameMs);
    expect(FakeRecorder.recording()).toHaveLength(1);
    h.session.pushToTalkUp();
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    expect(FakeRecorder.made).toHaveLength(2);
    expect(transcriptions()).toHaveLength(1);
  });

  it.each(["thinking", "speaking"] as const)("queues the words while %s and asks them once the session listens", async (busy) => {
    const talkAnswer = deferred<Response>();
    const voice = deferred<null>();
    await listening([], kQuiet, {
      answer: (request) => (request.path === "/talk-free" && h.talkRequests().length === 1 ? talkAnswer.promise : undefined),
    });
    h.bridge.handle("speak_text", () => (busy === "speaking" ? voice.promise : null));
    const turn = h.session.ask("First question");
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    if (busy === "speaking") {
      talkAnswer.resolve(new Response('data: {"text":"Sure, I can help with that. "}\n\ndata: [DONE]\n\n'));
      await vi.waitFor(() => expect(h.commands("speak_text")).toHaveLength(1));
    }
    expect(state()).toBe(busy);

    h.session.pushToTalkDown();
    h.session.pushToTalkUp();
    await vi.waitFor(() => expect(h.session.getSnapshot().pushToTalk.queued).toBe(true));
    expect(h.session.getSnapshot().transcript).toBe(kHeardText);
    await h.clock.advance(1_000);
    expect(h.talkRequests()).toHaveLength(1);

    if (busy === "thinking") talkAnswer.resolve(new Response('data: {"text":"Done."}\n\ndata: [DONE]\n\n'));
    else voice.resolve(null);
    await vi.waitFor(() => expect(state()).toBe("listening"));
    await h.clock.advance(18 * kFrameMs);
    await turn;
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(2));
    const asked = (h.talkRequests()[1]!.body as { messages: { content: string }[] }).messages.at(-1);
    expect(asked).toEqual({ role: "user", content: kHeardText });
    expect(h.session.getSnapshot().pushToTalk.queued).toBe(false);
    await h.clock.advance(1_000);
    expect(h.talkRequests()).toHaveLength(2);
  });

  it("is ignored without an open microphone", async () => {
    h = await talkHarness();
    h.session.startTextSession();
    h.session.pushToTalkDown();
    expect(h.session.getSnapshot().pushToTalk.recording).toBe(false);
    expect(FakeRecorder.made).toHaveLength(0);
  });
});

describe("a typed session", () => {
  it("asks the typed words, ends the turn in idle and never opens the microphone", async () => {
    h = await talkHarness();
    expect(h.session.sendTyped("  Hello there  ")).toBe(true);
    await vi.waitFor(() => expect(h.storedTurns()).toHaveLength(1));
    await vi.waitFor(() => expect(state()).toBe("idle"));
    expect(h.getUserMedia).not.toHaveBeenCalled();
    expect(h.session.getSnapshot()).toMatchObject({ textMode: true, transcript: "" });
    expect(h.emitted("quvo://voice-state")).toEqual(["thinking", "speaking", "idle"]);
  });

  it("keeps a message typed while the assistant thinks", async () => {
    h = await talkHarness({ answer: (request) => (request.path === "/talk-free" ? new Promise(() => {}) : undefined) });
    h.session.sendTyped("first");
    await vi.waitFor(() => expect(state()).toBe("thinking"));
    expect(h.session.sendTyped("second")).toBe(false);
    h.session.interrupt();
  });

  it("is what the microphone screen's Type instead starts", async () => {
    h = await talkHarness();
    h.getUserMedia.mockRejectedValue(new Error("no microphone"));
    const ipc = window.__QUVO_IPC__;
    delete window.__QUVO_IPC__;
    try {
      await h.session.startVoiceSession();
      expect(h.session.getSnapshot().micScreen).toEqual({ nativeDenied: false });
      h.session.typeInstead();
      expect(h.session.getSnapshot()).toMatchObject({ micScreen: null, sessionActive: true, textMode: true });
    } finally {
      window.__QUVO_IPC__ = ipc;
    }
  });
});

describe("a typed session going on by voice", () => {
  it.each([
    ["the pill", () => h.session.togglePause()],
    ["the shell's toggle", () => h.session.toggle()],
  ])("after a typed turn, %s opens the microphone and a spoken utterance is a turn", async (_way, goOn) => {
    h = await talkHarness();
    h.session.sendTyped("Hello there");
    await vi.waitFor(() => expect(state()).toBe("idle"));
    expect(h.getUserMedia).not.toHaveBeenCalled();

    h.context.nextAnalyser.script([...frames(28, kQuiet), kLoud, kLoud, ...frames(40, kQuiet)], kQuiet);
    await goOn();
    expect(h.commands("request_mic_permission")).toHaveLength(1);
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "listening", textMode: false, micLive: true });
    await h.clock.advance(75 * kFrameMs);
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(2));
    expect(transcriptions()).toHaveLength(1);
    // Now a voice session: its turn ends listening, not idle.
    await vi.waitFor(() => expect(state()).toBe("listening"));
  });
});

describe("a session whose microphone could not be opened", () => {
  it("opens it on the pill once it can be had, instead of claiming to listen with nothing", async () => {
    h = await talkHarness();
    h.getUserMedia.mockRejectedValueOnce(new Error("busy")).mockRejectedValueOnce(new Error("busy"));
    await h.session.startVoiceSession();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", micScreen: { nativeDenied: true }, micLive: false });
    await h.session.togglePause();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "listening", micScreen: null, micLive: true });
    expect(h.getUserMedia).toHaveBeenCalledTimes(3);
  });
});

describe("a session that cannot record", () => {
  it("says so on screen, still measures, and keeps the text form working", async () => {
    h = await talkHarness({ deps: { openRecorder: async () => null } });
    h.context.nextAnalyser.script([kLoud, kLoud, ...frames(40, kQuiet)], kQuiet);
    (h.session as unknown as { detector: { noiseFloor: number } }).detector.noiseFloor = 0.02;
    await h.session.startVoiceSession();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "listening", error: { key: "recordingUnavailable" } });
    await h.clock.advance(45 * kFrameMs);
    expect(transcriptions()).toHaveLength(0);
    expect(h.session.sendTyped("Typed instead")).toBe(true);
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
  });

  it("says so when a recording refuses to start, and so does push-to-talk", async () => {
    const refusing = { kind: "media" as const, start: () => null, close: () => {} };
    h = await talkHarness({ deps: { openRecorder: async () => refusing } });
    (h.session as unknown as { detector: { noiseFloor: number } }).detector.noiseFloor = 0.02;
    h.context.nextAnalyser.script([kLoud], kQuiet);
    await h.session.startVoiceSession();
    expect(h.session.getSnapshot().error).toBeNull();
    await h.clock.advance(kFrameMs);
    expect(h.session.getSnapshot().error).toEqual({ key: "recordingUnavailable" });
    h.session.retry();
    h.session.pushToTalkDown();
    expect(h.session.getSnapshot()).toMatchObject({ error: { key: "recordingUnavailable" }, pushToTalk: { recording: false } });
  });
});

describe("interrupting a turn (Escape)", () => {
  it("stops a reply being spoken and listens again; outside a turn it changes nothing", async () => {
    const voice = deferred<null>();
    await listening([], kQuiet);
    h.session.interruptTurn();
    expect(h.commands("stop_speech")).toHaveLength(0);
    expect(state()).toBe("listening");

    h.bridge.handle("speak_text", () => voice.promise);
    const turn = h.session.ask("Say something");
    await vi.waitFor(() => expect(state()).toBe("speaking"));
    h.session.interruptTurn();
    await turn;
    expect(state()).toBe("listening");
    expect(h.commands("stop_speech")).toHaveLength(1);
  });
});

describe("the clipboard", () => {
  it.each([
    ["is kept while its switch is on", true, "copied text"],
    ["is ignored while it is off", false, undefined],
  ])("%s", async (_case, isOn, expected) => {
    h = await talkHarness();
    await localStore.setDataAccess("clipboard", isOn);
    await h.session.clipboard("copied text");
    h.session.sendTyped("hello");
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    expect((h.talkRequests()[0]!.body as { clipboardText?: string }).clipboardText).toBe(expected);
  });
});

describe("one live microphone at most", () => {
  /** Each microphone request answers a stream of its own, once `answerAll` lets the waiting ones through. */
  function separateStreams() {
    const streams: FakeStream[] = [];
    const waiting: (() => void)[] = [];
    h.getUserMedia.mockImplementation(
      () =>
        new Promise((resolve) => {
          const stream = new FakeStream();
          streams.push(stream);
          waiting.push(() => resolve(stream));
        }),
    );
    const answerAll = async () => {
      for (let round = 0; round < 10; round += 1) {
        while (waiting.length > 0) waiting.shift()!();
        await settle();
      }
    };
    return { streams, answerAll, live: () => streams.filter((stream) => !stream.stopped).length };
  }

  it.each([
    ["the shell's toggle twice in quick succession", () => [h.session.toggle(), h.session.toggle()]],
    ["a tap and then the pill before the microphone has opened", () => [(h.session.tap(), settle()), h.session.togglePause()]],
    [
      "a feedback dictation before any session, then a start",
      () => [h.session.dictationInput().then(() => h.session.startVoiceSession())],
    ],
  ])("after %s and a tap's pause, every track is stopped", async (_case, sequence) => {
    h = await talkHarness();
    const microphone = separateStreams();
    const started = sequence();
    await microphone.answerAll();
    await Promise.all(started);
    await microphone.answerAll();
    expect(state()).toBe("listening");
    expect(microphone.live()).toBe(1);
    h.session.tap();
    await settle();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", userPaused: true, micLive: false });
    expect(microphone.live()).toBe(0);
    expect(microphone.streams).toHaveLength(1);
  });

  it("lets a dictation's own microphone go when the dictation ends with no session listening", async () => {
    h = await talkHarness();
    const microphone = separateStreams();
    h.session.setDictating(true);
    const input = h.session.dictationInput();
    await microphone.answerAll();
    expect(await input).not.toBeNull();
    expect(microphone.live()).toBe(1);
    h.session.setDictating(false);
    expect(microphone.live()).toBe(0);
    expect(h.session.getSnapshot().micLive).toBe(false);
  });

  it("stops a stream that arrives after the session let the microphone go", async () => {
    h = await talkHarness();
    const microphone = separateStreams();
    const start = h.session.startVoiceSession();
    await settle();
    h.session.yieldMicrophone();
    await microphone.answerAll();
    await start;
    expect(microphone.streams).toHaveLength(1);
    expect(microphone.live()).toBe(0);
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", micLive: false });
  });
});

describe("a page's own recording", () => {
  let stopYielding: () => void = () => {};
  afterEach(() => stopYielding());
  const sessionSide = () => ({
    yieldMicrophone: () => h.session.yieldMicrophone(),
    takeMicrophoneBack: () => void h.session.takeMicrophoneBack(),
  });

  it("takes the microphone from a listening session: paused, every track stopped, nothing asked", async () => {
    await listening(frames(10, kLoud));
    stopYielding = onPageRecording(sessionSide());
    await h.clock.advance(3 * kFrameMs);
    expect(FakeRecorder.recording()).toHaveLength(1);
    const giveBack = takeMicrophoneForPage();
    await h.clock.advance(60 * kFrameMs);
    await settle();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", userPaused: true, micLive: false });
    expect(h.stream.stopped).toBe(true);
    expect(transcriptions()).toHaveLength(0);
    expect(h.talkRequests()).toHaveLength(0);
    giveBack();
  });

  it("does not listen again while any page records, and listens by itself once the last gives the microphone back", async () => {
    await listening();
    stopYielding = onPageRecording(sessionSide());
    const giveBack = takeMicrophoneForPage();
    const giveBackSecond = takeMicrophoneForPage();
    await h.session.togglePause();
    await h.session.toggle();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", micLive: false });
    giveBack();
    giveBack();
    await settle();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", micLive: false });
    expect(h.getUserMedia).toHaveBeenCalledOnce();
    giveBackSecond();
    await settle();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "listening", userPaused: false, micLive: true });
    expect(h.getUserMedia).toHaveBeenCalledTimes(2);
  });

  it("listens again once the page is done, after cutting short the reply it was speaking", async () => {
    await listening([], kQuiet, { answer: (request) => (request.path === "/talk-free" ? new Response(firstWordsThenOpen()) : undefined) });
    stopYielding = onPageRecording(sessionSide());
    const turn = h.session.ask("Tell me a story");
    await vi.waitFor(() => expect(state()).toBe("speaking"));
    const giveBack = takeMicrophoneForPage();
    await turn;
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", micLive: false });
    giveBack();
    await settle();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "listening", userPaused: false, micLive: true });
  });

  it.each([
    ["the person had paused before the page recorded", () => h.session.tap(), { textMode: false, userPaused: true }],
    ["the session went on typed while the page recorded", () => {}, { textMode: true }],
  ])("leaves the session as it is when %s", async (_case, before, expected) => {
    await listening();
    stopYielding = onPageRecording(sessionSide());
    before();
    await settle();
    const giveBack = takeMicrophoneForPage();
    if (expected.textMode) h.session.typeInstead();
    giveBack();
    await settle();
    expect(h.session.getSnapshot()).toMatchObject({ voiceState: "idle", micLive: false, ...expected });
    expect(h.getUserMedia).toHaveBeenCalledOnce();
  });

  it("drops the words of a transcription that comes back after the page took the microphone", async () => {
    const heard = deferred<Response>();
    await listening([kLoud, kLoud, ...frames(40, kQuiet)], kQuiet, {
      answer: (request) => (request.path === "/transcribe-free" ? heard.promise : undefined),
    });
    stopYielding = onPageRecording(sessionSide());
    await h.clock.advance(42 * kFrameMs);
    await vi.waitFor(() => expect(transcriptions()).toHaveLength(1));
    const giveBack = takeMicrophoneForPage();
    heard.resolve(reply({ text: kHeardText }));
    await settle();
    expect(h.talkRequests()).toHaveLength(0);
    expect(h.session.getSnapshot().transcript).toBe("");
    giveBack();
  });
});

describe("the first words of a first session", () => {
  it("are heard when said at once, while the detector still measures the room", async () => {
    h = await talkHarness();
    h.context.nextAnalyser.script([kQuiet, ...frames(12, kLoud), ...frames(50, kQuiet)], kQuiet);
    await h.session.startVoiceSession();
    expect(state()).toBe("listening");
    await h.clock.advance(63 * kFrameMs);
    await vi.waitFor(() => expect(h.talkRequests()).toHaveLength(1));
    expect(transcriptions()).toHaveLength(1);
  });
});

describe("push-to-talk's failures", () => {
  it.each([
    ["a hold too short to send", () => FakeRecorder.reset(100), { key: "utteranceTooShort" }, 0],
    ["a refused transcription", () => h.server.answer((request) => (request.path === "/transcribe-free" ? reply({}, 400) : reply({}))), { key: "transcribeFailed", status: 400 }, 1],
    ["a transcription out of reach", () => h.server.answer(() => Promise.reject(new TypeError("Failed to fetch"))), { key: "transcriptionUnreachable" }, 1],
  ])("says %s on screen", async (_case, arrange, error, sent) => {
    await listening();
    arrange();
    h.session.pushToTalkDown();
    h.session.pushToTalkUp();
    await vi.waitFor(() => expect(h.session.getSnapshot().error).toEqual(error));
    expect(transcriptions()).toHaveLength(sent);
    expect(h.talkRequests()).toHaveLength(0);
  });
});
