// One turn's speech, in order, by the system voice or the server's: failed pieces skipped, the signal obeyed.
import { afterEach, describe, expect, it, vi } from "vitest";
import { deferred } from "../../test/fakeServer";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import type { AudioEngine } from "./audioEngine";
import type { PlaybackOptions } from "./playback";
import { createSpeechQueue } from "./speechQueue";

let bridge: FakeBridge | undefined;
afterEach(() => {
  bridge?.uninstall();
  bridge = undefined;
});

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

// The system voice: each piece is spoken until the test finishes it.
function systemVoice() {
  bridge = installFakeBridge();
  const pending: { text: string; done: ReturnType<typeof deferred<null>> }[] = [];
  bridge.handle("speak_text", (args) => {
    const done = deferred<null>();
    pending.push({ text: String(args.text), done });
    return done.promise;
  });
  return pending;
}

function nativeQueue(signal = new AbortController().signal) {
  return createSpeechQueue({ mode: "native", signal, languageTag: "en-US", engine: null });
}

describe("the speech queue with the system voice", () => {
  it("speaks trimmed pieces one after another, in order", async () => {
    const voice = systemVoice();
    const queue = nativeQueue();
    queue.speakPiece("  Sure, I can ");
    queue.speakPiece("   ");
    queue.speakPiece("help with that.");
    await settle();
    expect(voice.map((piece) => piece.text)).toEqual(["Sure, I can"]);
    voice[0]?.done.resolve(null);
    await settle();
    expect(voice.map((piece) => piece.text)).toEqual(["Sure, I can", "help with that."]);
    voice[1]?.done.resolve(null);
    await queue.finished();
  });

  it("skips a piece the voice fails on and goes on", async () => {
    const voice = systemVoice();
    const queue = nativeQueue();
    queue.speakPiece("one");
    queue.speakPiece("two");
    await settle();
    voice[0]?.done.reject("say: not found");
    await settle();
    voice[1]?.done.resolve(null);
    await queue.finished();
    expect(voice.map((piece) => piece.text)).toEqual(["one", "two"]);
  });

  it("gives up the piece being spoken and every later one when the signal fires", async () => {
    const voice = systemVoice();
    const interrupt = new AbortController();
    const queue = nativeQueue(interrupt.signal);
    queue.speakPiece("one");
    queue.speakPiece("two");
    await settle();
    interrupt.abort();
    queue.speakPiece("three");
    await queue.finished();
    expect(voice.map((piece) => piece.text)).toEqual(["one"]);
  });
});

function webQueue(signal: AbortSignal, audio: Map<string, ReturnType<typeof deferred<ArrayBuffer | null>>>) {
  const played: string[] = [];
  const playing: ReturnType<typeof deferred<void>>[] = [];
  const engine = {
    playBytes: vi.fn((bytes: ArrayBuffer, options: PlaybackOptions) => {
      played.push(new TextDecoder().decode(bytes));
      expect(options.signal).toBe(signal);
      const done = deferred<void>();
      playing.push(done);
      return done.promise;
    }),
  } as unknown as AudioEngine;
  const fetchAudio = vi.fn((text: string, _languageTag: string) => {
    const answer = deferred<ArrayBuffer | null>();
    audio.set(text, answer);
    return answer.promise;
  });
  const queue = createSpeechQueue({ mode: "web", signal, languageTag: "fr-FR", engine, fetchAudio });
  return { queue, played, playing, fetchAudio };
}

const bytesOf = (text: string) => new TextEncoder().encode(text).buffer as ArrayBuffer;

describe("the speech queue with the server's voice", () => {
  it("asks for every piece at once and plays them strictly in order", async () => {
    const audio = new Map<string, ReturnType<typeof deferred<ArrayBuffer | null>>>();
    const { queue, played, playing, fetchAudio } = webQueue(new AbortController().signal, audio);
    queue.speakPiece("first");
    queue.speakPiece("second");
    queue.speakPiece("third");
    expect(fetchAudio.mock.calls.map(([text, tag]) => [text, tag])).toEqual([
      ["first", "fr-FR"],
      ["second", "fr-FR"],
      ["third", "fr-FR"],
    ]);
    audio.get("second")?.resolve(bytesOf("second"));
    audio.get("third")?.resolve(null);
    await settle();
    expect(played).toEqual([]);
    audio.get("first")?.resolve(bytesOf("first"));
    await settle();
    expect(played).toEqual(["first"]);
    playing[0]?.resolve();
    await settle();
    expect(played).toEqual(["first", "second"]);
    playing[1]?.resolve();
    await queue.finished();
    expect(played).toEqual(["first", "second"]);
  });

  it("stops waiting for audio when the signal fires, and plays nothing more", async () => {
    const audio = new Map<string, ReturnType<typeof deferred<ArrayBuffer | null>>>();
    const interrupt = new AbortController();
    const { queue, played } = webQueue(interrupt.signal, audio);
    queue.speakPiece("first");
    queue.speakPiece("second");
    interrupt.abort();
    await queue.finished();
    audio.get("first")?.resolve(bytesOf("first"));
    await settle();
    expect(played).toEqual([]);
  });

  it("skips the pieces where no audio engine exists", async () => {
    const queue = createSpeechQueue({
      mode: "web",
      signal: new AbortController().signal,
      languageTag: "en-US",
      engine: null,
      fetchAudio: async () => bytesOf("x"),
    });
    queue.speakPiece("hello");
    await expect(queue.finished()).resolves.toBeUndefined();
  });
});
