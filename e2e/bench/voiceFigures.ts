// The voice path in the real app, heard through a sound server of the bench's own whose microphone
// carries a sentence of about three seconds spoken by espeak-ng: the time from the detector's
// end-of-speech cut to the transcription request (medians of five), and the app's share of one core
// with no session, with the microphone and an audio context open and nothing done with the sound (the
// engine's own floor, on a test page of the same build), with the microphone also feeding the
// detector's analyser that nothing reads (the engine's cost of the graph a session listens through),
// listening, and recording with Space held, on pages where the orb is not drawn. Printed for
// `make bench`; a figure that cannot be taken says why. Nothing here fails.
import type { ChildProcess } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { speechWav, type SpokenWav } from "../media/fakeMicrophone";
import { launchAppAtStandin, type AppAtStandin } from "../native/drive/launchApp";
import { soundServerAddress, speakIntoMicrophone, startSoundServer } from "../native/drive/soundServer";
import { waitForVoiceState } from "../native/drive/talkInApp";
import type { AppSession } from "../native/drive/webDriver";
import { Gaps, median } from "./figures";
import { treeCoreShare } from "./processes";

const kRounds = 5;
const kSentence = "What is on my calendar for tomorrow afternoon?";
const kCpuWindowMs = 10_000;
const kEscape = "\uE00C";
const kEngineOnlyRoute = "/__test/open-microphone";

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** Milliseconds from the last cut to the last request sent, once both marks are there. */
async function cutToRequestMs(app: AppSession): Promise<number> {
  return app.waitFor(
    () =>
      app.execute<number | null>(
        `const cut = performance.getEntriesByName("quvo:utterance-cut").at(-1);
         const sent = performance.getEntriesByName("quvo:transcribe-sent").at(-1);
         return cut && sent && sent.startTime >= cut.startTime ? sent.startTime - cut.startTime : null;`,
      ),
    "the transcription request after the cut",
    30_000,
  );
}

/** The length of a plain PCM WAV: its data after the 44-byte header, at the header's byte rate. */
function seconds(wav: SpokenWav): string {
  const bytes = readFileSync(wav.path);
  return `${((bytes.length - 44) / bytes.readUInt32LE(28)).toFixed(1)} s`;
}

const gaps = new Gaps();
const folder = mkdtempSync(path.join(tmpdir(), "quvo-bench-voice-"));
let sound: ChildProcess | undefined;
let launched: AppAtStandin | undefined;
let wav: SpokenWav | undefined;
try {
  sound = await startSoundServer(folder, { spokenMicrophone: true });
  wav = await speechWav(kSentence);
  launched = await launchAppAtStandin({ signIn: { phone: "+15550100401" }, env: { PULSE_SERVER: soundServerAddress(folder) } });
  const running = launched.app;
  const appPid = running.shellPid();
  const coreShare = () => treeCoreShare(appPid, kCpuWindowMs);
  const spoken = wav;
  const say = () => speakIntoMicrophone(folder, spoken.path);

  const openTalkScreen = async () => {
    await running.navigate(new URL("/talk", await running.url()).href);
    await running.waitFor(() => running.execute<boolean>('return Boolean(document.querySelector("[data-testid=voice-pill]"))'), "the pill");
    // Client-side, so the session lives on while the orb is not drawn.
    await running.execute('history.pushState({}, "", "/profile"); dispatchEvent(new PopStateEvent("popstate")); return true;');
    await sleep(2_000);
  };
  await openTalkScreen();
  const noSession = await coreShare();

  /** The open microphone page's share, once it reads open; `search` adds to what it opens. */
  const openMicrophoneShare = async (search: string) => {
    await running.navigate(new URL(kEngineOnlyRoute + search, await running.url()).href);
    const opened = await running.waitFor(
      () => running.execute<string | null>('const state = document.querySelector("[data-open-microphone]")?.dataset.openMicrophone; return state === "opening" ? null : state ?? null;'),
      "the open microphone page",
      15_000,
    );
    if (opened !== "open") throw new Error(`the page could not open the microphone and its audio context (${opened})`);
    await sleep(2_000);
    return coreShare();
  };
  const engineOnly = (await gaps.attempt("open microphone, engine only", () => openMicrophoneShare(""))) ?? Number.NaN;
  const withAnalyser = (await gaps.attempt("open microphone and analyser", () => openMicrophoneShare("?analyser"))) ?? Number.NaN;
  // A fresh page, so the session below starts as it would without the test page before it.
  await openTalkScreen();

  await running.click("[data-testid=voice-pill]");
  await waitForVoiceState(running, ["listening"], 15_000);
  await sleep(2_000);
  const listening = await coreShare();

  await running.execute("document.activeElement?.blur?.(); return true;");
  await running.holdKey(" ");
  await sleep(500);
  const recording = await coreShare();
  await running.releaseKeys();

  const cuts: number[] = [];
  await gaps.attempt("end-of-speech cut to transcription request", async () => {
    for (let round = 0; round < kRounds; round += 1) {
      await waitForVoiceState(running, ["listening"], 60_000);
      // Past the room's measuring and the calibration that follow a turn.
      await sleep(2_000);
      await say();
      cuts.push(await cutToRequestMs(running));
      await waitForVoiceState(running, ["thinking", "speaking"], 15_000);
      await running.pressKeys(kEscape);
    }
  });

  console.log(`voice path, a spoken sentence of ${seconds(spoken)}, the sample recorder (medians of ${kRounds})`);
  console.log(
    `${"end-of-speech cut to transcription request".padEnd(50)}` +
      (cuts.length === kRounds ? `${median(cuts).toFixed(1)} ms (each: ${cuts.map((ms) => ms.toFixed(1)).join(", ")})` : "n/a"),
  );
  console.log(`share of one core, the app's processes, orb not drawn, over ${kCpuWindowMs / 1000} s:`);
  console.log(`${"  no voice session".padEnd(50)}${noSession.toFixed(1)} %`);
  const overNoSession = (share: number) => share - noSession;
  const overNoSessionLine = (label: string, share: number) =>
    console.log(`${label.padEnd(50)}${Number.isNaN(share) ? "n/a" : `${share.toFixed(1)} %  (${overNoSession(share).toFixed(1)} over no session)`}`);
  overNoSessionLine("  open microphone, engine only", engineOnly);
  overNoSessionLine("  open microphone feeding the analyser, unread", withAnalyser);
  const times = (floor: number, whose: string) =>
    Number.isNaN(floor) ? "" : `, ${(overNoSession(listening) / overNoSession(floor)).toFixed(2)} × ${whose}`;
  console.log(
    `${"  listening (recorder waiting)".padEnd(50)}${listening.toFixed(1)} %  (${overNoSession(listening).toFixed(1)} over no session` +
      `${times(engineOnly, "the engine's")}${times(withAnalyser, "the unread analyser's")})`,
  );
  console.log(`${"  recording (Space held)".padEnd(50)}${recording.toFixed(1)} %  (the recorder at work: ${(recording - listening).toFixed(1)})`);
  gaps.print();
} catch (error) {
  console.log(`voice path: n/a (${error instanceof Error ? error.message.split("\n")[0] : String(error)})`);
} finally {
  await launched?.stop();
  sound?.kill();
  wav?.remove();
  rmSync(folder, { recursive: true, force: true });
}
