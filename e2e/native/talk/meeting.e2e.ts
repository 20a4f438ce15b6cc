// Meeting capture in the real app: a sound server of the suite's own, the stand-in recognizer, and
// the page hearing the transcript. The app speaks into the sound server through the stand-in
// `say`, so what the meeting hears of "them" is the app's own voice.
import type { ChildProcess } from "node:child_process";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { makeHome, removeHome } from "../drive/appHome";
import { launchApp } from "../drive/launchApp";
import { soundServerAddress, startSoundServer } from "../drive/soundServer";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kKey = "e2e-recognizer-key";

interface Segment {
  speaker: string;
  text: string;
  timestamp: number;
}

interface Heard {
  segments: Segment[];
  transcripts: { segments: Segment[] }[];
}

describe("meeting capture in the app", () => {
  let folder: string;
  let sound: ChildProcess;
  let standin: StandinServer;
  let app: AppSession;

  beforeAll(async () => {
    folder = makeHome("meeting");
    sound = await startSoundServer(folder);
    standin = await startTestStandin({ sttKey: kKey });
    app = await launchApp({
      env: { PULSE_SERVER: soundServerAddress(folder), QUVO_STT_BASE: standin.url },
    });
    const listening = await app.executeAsync<string>(
      `const done = arguments[0];
       const ipc = window.__QUVO_IPC__;
       window.__meeting = { segments: [], transcripts: [] };
       const listen = (event, into) => ipc.invoke("plugin:event|listen", {
         event, target: { kind: "Any" }, handler: ipc.transformCallback((e) => into.push(e.payload)) });
       Promise.all([listen("meeting_segment", window.__meeting.segments),
                    listen("meeting_transcript_ready", window.__meeting.transcripts)])
         .then(() => done("listening"), (error) => done(String(error)));`,
    );
    expect(listening).toBe("listening");
  });

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
    sound?.kill();
    if (folder) await removeHome(folder);
  });

  const status = async () => (await app.invoke("get_capture_status")).value;

  it("captures, pauses and stops, and the page receives the meeting's transcript", async () => {
    expect(await app.invoke("start_meeting_capture", { googleSttKey: kKey })).toEqual({ ok: true, value: null });
    expect(await status()).toBe("capturing");

    // Answers once the voice has finished speaking into the meeting's speakers.
    expect(await app.invoke("speak_text", { text: "Let us go over the plan for the launch next week." })).toEqual({
      ok: true,
      value: null,
    });

    expect(await app.invoke("pause_meeting_capture")).toEqual({ ok: true, value: null });
    expect(await status()).toBe("paused");
    expect(await app.invoke("start_meeting_capture", { googleSttKey: kKey })).toEqual({
      ok: false,
      error: "Already capturing",
    });
    expect(await app.invoke("stop_meeting_capture")).toEqual({ ok: true, value: null });
    expect(await status()).toBe("idle");

    const heard = await app.waitFor(async () => {
      const seen = await app.execute<Heard>("return window.__meeting");
      return seen.transcripts.length > 0 ? seen : undefined;
    }, "meeting_transcript_ready");
    expect(heard.transcripts).toHaveLength(1);
    // Under 30 seconds per source: no segment of its own, only the transcript's leftovers.
    expect(heard.segments).toEqual([]);
    const [segment, ...rest] = heard.transcripts[0]?.segments ?? [];
    expect(rest).toEqual([]);
    expect(segment?.speaker).toBe("Them");
    expect(segment?.text).toMatch(/^This is the local stand-in transcript of [\d.]+ seconds of audio\.$/);
    expect(Math.abs((segment?.timestamp ?? 0) - Date.now() / 1000)).toBeLessThan(120);

    const recognized = standin.requestLog.list().filter((request) => request.path.startsWith("/v1/speech:recognize"));
    expect(recognized.map((request) => [request.method, request.path, request.status])).toEqual([
      ["POST", "/v1/speech:recognize?key=***", 200],
      ["POST", "/v1/speech:recognize?key=***", 200],
    ]);
  });

  it("stops a piece being spoken, and the waiting call answers null", async () => {
    const answers = await app.executeAsync<unknown[]>(
      `const done = arguments[0];
       const ipc = window.__QUVO_IPC__;
       const speaking = ipc.invoke("speak_text", { text: "This sentence is long enough to be cut off well before its end." });
       // Half a second into the speech: speak_text answers only once speaking ends, so nothing marks its start.
       new Promise((resolve) => setTimeout(resolve, 500))
         .then(() => ipc.invoke("stop_speech"))
         .then((stopped) => speaking.then((spoken) => done([stopped, spoken])))
         .catch((error) => done([String(error)]));`,
    );
    expect(answers).toEqual([null, null]);
  });

  it("answers that the microphone may be used", async () => {
    expect(await app.invoke("request_mic_permission")).toEqual({ ok: true, value: true });
  });
});
