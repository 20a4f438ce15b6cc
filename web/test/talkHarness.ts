// The talk session as the tests drive it end to end: the desktop app's bridge with the SQL service, the
// scripted microphone, timers moved by hand, and a main API that answers talk requests with the
// stand-in server's streamed replies and transcriptions with a fixed text.
import { vi, type Mock } from "vitest";
import { resetSessionIdForTests } from "../analytics/sessionId";
import { storeTokens } from "../api";
import { type Answer, type FakeRequest, type FakeServer, installFakeServer, jwt, reply } from "./fakeServer";
import { clearCipherKey, deriveCipherKey, localStore } from "../memory";
import { AudioEngine } from "../talk/speech/audioEngine";
import { TalkSession, type TalkSessionDeps } from "../talk/session/talkSession";
import { mediaVoiceRecorder } from "../talk/recording";
import type { FakeBridge } from "./fakeBridge";
import { manualClock, settle, type ManualClock } from "./manualClock";
import { FakeAudioContext, FakeRecorder, FakeStream, type FakeAnalyser } from "./fakeMicrophone";
import { nativeBackEnd, type NativeBackEnd } from "./memoryBackEnds";
import { standinTalkReply } from "./standinTalk";

export const kHeardText = "What is on my calendar today?";

/** What the shell's desktop commands answer unless a test says otherwise. */
export const desktopAnswers: Readonly<Record<string, unknown>> = {
  capture_screen: "iVBORw0KGgo=",
  get_active_window: ["Safari", ""],
  get_focused_text: "a focused paragraph",
  get_calendar_events: '[{"title":"Standup","start":"9:05 AM","end":"9:20 AM"}]',
  get_reminders: '[{"title":"Call Ana","due":"Jan 5","list":"Home"}]',
  read_email: '[{"subject":"Lunch?","from":"Ana"}]',
  get_battery_status: '{"charging":false,"percent":80,"time_remaining":"3:10"}',
  get_focus_mode: '{"active":false,"mode":"none"}',
};

export interface TalkHarnessOptions {
  mode?: string;
  signedIn?: boolean;
  /** Answers first; undefined lets the usual routes answer. */
  answer?: (request: FakeRequest) => Response | Promise<Response> | undefined;
  deps?: Partial<TalkSessionDeps>;
}

export interface TalkHarness {
  session: TalkSession;
  /** What the session was made with, for another session over the same fakes. */
  deps: TalkSessionDeps;
  clock: ManualClock;
  bridge: FakeBridge;
  server: FakeServer;
  context: FakeAudioContext;
  stream: FakeStream;
  getUserMedia: Mock;
  /** The analyser the session reads now. */
  analyser(): FakeAnalyser;
  talkRequests(): FakeRequest[];
  /** Payloads the page emitted under this event name, in order. */
  emitted(event: string): unknown[];
  commands(name: string): Record<string, unknown>[];
  storedTurns(): { id: string; session_id: string; user_message: string; assistant_message: string }[];
  storedEmbeddings(): { id: string; text: string }[];
}

const talkPaths = new Set(["/talk", "/talk-free"]);

let backEnd: NativeBackEnd | null = null;

/** One desktop bridge and database for a whole test file, emptied for each test. */
export async function resetTalkBackEnd(): Promise<NativeBackEnd> {
  backEnd ??= nativeBackEnd();
  // The page's store opens its database on first use; what an earlier test wrote goes.
  await localStore.getMeta("");
  const database = backEnd.transport.database("sqlite:quvo.db");
  for (const table of ["conversations", "embeddings", "metadata", "entities", "relationships"]) {
    database.exec(`DELETE FROM ${table}`);
  }
  backEnd.bridge.calls.length = 0;
  return backEnd;
}

export async function talkHarness(options: TalkHarnessOptions = {}): Promise<TalkHarness> {
  localStorage.clear();
  sessionStorage.clear();
  resetSessionIdForTests();
  clearCipherKey();
  FakeRecorder.reset();
  const { bridge, transport } = await resetTalkBackEnd();
  bridge.handle("request_mic_permission", () => true);
  bridge.handle("stop_speech", () => null);
  bridge.handle("speak_text", () => null);
  bridge.handle("open_mic_settings", () => null);
  for (const [command, answer] of Object.entries(desktopAnswers)) bridge.handle(command, () => answer);

  if (options.signedIn) {
    const token = jwt({ sub: "talk-tests", exp: 4_102_444_800 });
    storeTokens(token, "refresh-token");
    await deriveCipherKey(token);
  }

  const routes: Answer = (request) => {
    const path = request.path.split("?")[0] ?? "";
    if (request.method === "POST" && talkPaths.has(path)) return standinTalkReply(request.body, path === "/talk");
    if (path === "/transcribe" || path === "/transcribe-free") return reply({ text: kHeardText });
    if (path === "/tts" || path === "/tts-free" || path === "/auth/refresh") return reply({}, 404);
    return reply({});
  };
  const server = installFakeServer(async (request) => (await options.answer?.(request)) ?? routes(request));

  const clock = manualClock(1_000);
  const context = new FakeAudioContext();
  const stream = new FakeStream();
  const getUserMedia = vi.fn(async () => stream as unknown as MediaStream);
  class SharedContext {
    constructor() {
      return context;
    }
  }
  const engine = new AudioEngine({
    AudioContext: SharedContext as unknown as new () => AudioContext,
    createAudio: () => new Audio(),
    createObjectURL: () => "blob:speech",
    revokeObjectURL: () => {},
    timers: clock,
    random: () => 0.5,
  });
  const deps: TalkSessionDeps = {
    timers: clock,
    now: clock.now,
    getUserMedia,
    createEngine: () => engine,
    openRecorder: async ({ stream: recorded }) => mediaVoiceRecorder(recorded, (open) => new FakeRecorder(open) as unknown as MediaRecorder),
    inferenceMode: () => options.mode ?? "claude",
    languageTag: "en-US",
    ...options.deps,
  };
  const session = new TalkSession(deps);

  const eventCalls = () => bridge.calls.filter((call) => call.cmd === "plugin:event|emit");
  return {
    session,
    deps,
    clock,
    bridge,
    server,
    context,
    stream,
    getUserMedia,
    analyser: () => {
      const analyser = context.analysers.at(-1);
      if (!analyser) throw new Error("no analyser yet");
      return analyser;
    },
    talkRequests: () => server.received.filter((request) => talkPaths.has(request.path)),
    emitted: (event) => eventCalls().filter((call) => call.args.event === event).map((call) => call.args.payload),
    commands: (name) => bridge.calls.filter((call) => call.cmd === name).map((call) => call.args),
    storedTurns: () =>
      transport.database("sqlite:quvo.db").prepare("SELECT * FROM conversations ORDER BY created_at").all() as ReturnType<
        TalkHarness["storedTurns"]
      >,
    storedEmbeddings: () =>
      transport.database("sqlite:quvo.db").prepare("SELECT id, text FROM embeddings").all() as ReturnType<
        TalkHarness["storedEmbeddings"]
      >,
  };
}

/** The talk loop's console lines would drown the test output. */
export function silenceTalkLogs(): void {
  for (const method of ["info", "warn", "error"] as const) vi.spyOn(console, method).mockImplementation(() => undefined);
}

/** Ends a test's session; usage events and learning still in flight meet the fake server first. */
export async function closeTalkHarness(harness: TalkHarness | undefined): Promise<void> {
  harness?.session.dispose();
  await settle();
  vi.unstubAllGlobals();
}

export { settle };
