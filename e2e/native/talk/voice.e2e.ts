// Spoken turns in the real app, heard through a microphone of the test's own: a sound server whose
// default source carries what espeak-ng says (no mock capture device). A session started from the pill
// hears a sentence said the moment the pill reads "Listening", sends it once to the stand-in, which
// accepts it only as speech, and shows and speaks the reply; Space held over a sentence is a turn too,
// and a tap of Space too short to send says so; Escape stops the spoken reply; a typed session goes on
// by voice from the pill; Learn's spoken answer is heard and graded, and the talk session behind the
// page neither hears nor asks it.
import type { ChildProcess } from "node:child_process";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { speechWav, type SpokenWav } from "../../media/fakeMicrophone";
import { makeHome, removeHome } from "../drive/appHome";
import { expectToHold } from "../drive/holds";
import { launchAppAtStandin, type AppAtStandin } from "../drive/launchApp";
import { shoot } from "../drive/screenshots";
import { microphoneListeners, soundServerAddress, voiceStreams, speakIntoMicrophone, startSoundServer } from "../drive/soundServer";
import { openTalkScreen, shownVoiceState, waitForVoiceState } from "../drive/talkInApp";
import type { AppSession } from "../drive/webDriver";

const kSentence = "Please tell me what the weather will be like in Kingston tomorrow morning.";
const kShortQuestion = "Hello?";
/** Well past the first stretch of a freshly opened microphone, whose sound the engine never passes on. */
const kCaptureStartMs = 3_000;
const kEscape = "\uE00C";

interface Heard {
  status: number;
  contentType: string | null;
  bodyBytes: number;
}

/** A sound server, a sentence to say and a signed-in app listening to that server's microphone. */
interface SpokenSuite extends AppAtStandin {
  folder: string;
  say(): Promise<void>;
  askShortQuestion(): Promise<void>;
}

function withSpokenMicrophone(phone: string, started: (suite: SpokenSuite) => void) {
  let folder = "";
  let sound: ChildProcess | undefined;
  let wavs: SpokenWav[] = [];
  let suite: AppAtStandin | undefined;
  beforeAll(async () => {
    folder = makeHome("voice");
    sound = await startSoundServer(folder, { spokenMicrophone: true });
    wavs = [await speechWav(kSentence), await speechWav(kShortQuestion)];
    suite = await launchAppAtStandin({ signIn: { phone }, env: { PULSE_SERVER: soundServerAddress(folder), QUVO_TRACE_PAGE_EVENTS: "1" } });
    const [sentence, question] = wavs;
    started({
      ...suite,
      folder,
      say: () => speakIntoMicrophone(folder, sentence!.path),
      askShortQuestion: () => speakIntoMicrophone(folder, question!.path),
    });
  }, 180_000);
  afterAll(async () => {
    await suite?.stop();
    sound?.kill();
    for (const wav of wavs) wav.remove();
    await removeHome(folder);
  });
}

const transcriptions = (standin: StandinServer): Heard[] =>
  standin.requestLog
    .list()
    .filter((request) => request.method === "POST" && /^\/transcribe(-free)?$/.test(request.path))
    .map(({ status, contentType, bodyBytes }) => ({ status, contentType, bodyBytes }));

const talkRequests = (standin: StandinServer) =>
  standin.requestLog.list().filter((request) => request.method === "POST" && request.path.startsWith("/talk"));

/**
 * Waits past the detector's measuring of the room (after a turn, then its calibration), as a person
 * pauses before speaking again: words said into the calibration would count as the room's noise.
 */
async function listenedToTheRoom(app: AppSession): Promise<void> {
  await waitForVoiceState(app, ["listening"]);
  // The page shows nothing when the detector's measuring ends: it reads "Listening" all through it.
  await new Promise((resolve) => setTimeout(resolve, 1_500));
}

/** The transcription the sentence made, once it answered, and the turn it started. */
async function heardOnce(standin: StandinServer, app: AppSession, before: number): Promise<Heard> {
  await app.waitFor(async () => transcriptions(standin).length > before, "a transcription request", 30_000);
  const sent = transcriptions(standin).slice(before);
  expect(sent).toHaveLength(1);
  return sent[0]!;
}

function expectSpeech(heard: Heard): void {
  // 16 kHz floats: the sentence lasts about four seconds, so well over 0.3 s of samples.
  expect(heard).toMatchObject({ status: 200, contentType: "application/octet-stream" });
  expect(heard.bodyBytes).toBeGreaterThan(16_000 * 4 * 2);
}

/** The reply is spoken: the app's voice plays to the speakers while the state says "speaking". */
async function repliesAloud(app: AppSession, folder: string): Promise<void> {
  await waitForVoiceState(app, ["speaking"], 30_000);
  await app.waitFor(async () => (await voiceStreams(folder)) > 0, "the reply on the speakers", 15_000);
}

describe("a voice session started from the pill", () => {
  let standin: StandinServer;
  let app: AppSession;
  let folder: string;
  let say: () => Promise<void>;
  let askShortQuestion: () => Promise<void>;
  withSpokenMicrophone("+15550100301", (suite) => ({ standin, app, folder, say, askShortQuestion } = suite));

  it("hears a question said once the pill reads Listening, sends it once as speech, and shows and speaks the reply", async () => {
    await openTalkScreen(app);
    await app.click("[data-testid=voice-pill]");
    await app.waitFor(
      () => app.execute<boolean>('return document.querySelector("[data-testid=voice-pill]")?.textContent === "Listening"'),
      "the pill to read Listening",
    );
    await app.waitFor(async () => (await microphoneListeners(folder)) > 0, "the microphone's sound to reach the app", 10_000);
    // The engine passes nothing on for the first half second or more after the microphone opens (the
    // page reads exact silence meanwhile), and nothing marks when sound starts to come through.
    await new Promise((resolve) => setTimeout(resolve, kCaptureStartMs));
    const talksBefore = talkRequests(standin).length;
    await askShortQuestion();
    const heard = await heardOnce(standin, app, 0);
    expect(heard).toMatchObject({ status: 200, contentType: "application/octet-stream" });
    await repliesAloud(app, folder);
    const talks = talkRequests(standin).slice(talksBefore);
    expect(talks).toHaveLength(1);
    const asked = (talks[0]!.body as { messages: { content: string }[] }).messages.at(-1)!.content;
    expect(asked).toMatch(/^This is the local stand-in transcript of \d+\.\d seconds of audio\.$/);
    await app.click('button[aria-label="Show text"]');
    await app.waitFor(
      () => app.execute<boolean>('return document.querySelector("[data-testid=talk-reply]")?.textContent.includes("stand-in") ?? false'),
      "the reply on screen",
    );
    await shoot(app, "voice-reply");
    await waitForVoiceState(app, ["listening"], 60_000);
  });

  it("stops the spoken reply on Escape", async () => {
    await waitForVoiceState(app, ["listening"], 60_000);
    await listenedToTheRoom(app);
    const before = transcriptions(standin).length;
    await say();
    await heardOnce(standin, app, before);
    await repliesAloud(app, folder);
    await app.pressKeys(kEscape);
    await waitForVoiceState(app, ["listening"], 5_000);
    await app.waitFor(async () => (await voiceStreams(folder)) === 0, "the voice to stop", 5_000);
  });

  it("completes a turn while Space is held over the sentence", async () => {
    await waitForVoiceState(app, ["listening"], 60_000);
    const before = transcriptions(standin).length;
    await app.execute("document.activeElement?.blur?.(); return true;");
    await app.holdKey(" ");
    await app.waitFor(
      () => app.execute<boolean>("return [...document.querySelectorAll('[role=status]')].some((e) => e.textContent.includes('recording'))"),
      "the recording badge",
    );
    await say();
    await app.releaseKeys();
    const heard = await heardOnce(standin, app, before);
    expectSpeech(heard);
    await repliesAloud(app, folder);
  });

  it("says so when Space is tapped too briefly to hold any words, and sends nothing", async () => {
    await waitForVoiceState(app, ["listening"], 60_000);
    await listenedToTheRoom(app);
    const before = transcriptions(standin).length;
    await app.execute("document.activeElement?.blur?.(); return true;");
    await app.holdKey(" ");
    await app.releaseKeys();
    await app.waitFor(
      () => app.execute<boolean>("return document.querySelector('[role=alert]')?.textContent.includes('too short to send') ?? false"),
      "the too-short notice",
    );
    await shoot(app, "voice-too-short");
    expect(transcriptions(standin).length).toBe(before);
  });
});

describe("a typed session that goes on by voice", () => {
  let standin: StandinServer;
  let app: AppSession;
  let folder: string;
  let say: () => Promise<void>;
  withSpokenMicrophone("+15550100302", (suite) => ({ standin, app, folder, say } = suite));

  it("after a typed turn, 'Tap to continue' opens the microphone and a spoken sentence is a turn", async () => {
    await openTalkScreen(app);
    await app.type('input[name="msg"]', "Hello there\uE007");
    // The pill reads "Tap to continue" from the session's start, before the typed turn is asked, and a
    // press while the turn is thinking does nothing: it is pressed once the asked turn has ended.
    await app.waitFor(
      async () =>
        talkRequests(standin).length > 0 &&
        app.execute<boolean>('return document.querySelector("[data-testid=voice-pill]")?.textContent === "Tap to continue"'),
      "Tap to continue after the typed turn",
      30_000,
    );
    await app.click("[data-testid=voice-pill]");
    await listenedToTheRoom(app);
    await say();
    expectSpeech(await heardOnce(standin, app, 0));
    await repliesAloud(app, folder);
  });

  it("hears and grades Learn's spoken answer, which the talk session listening behind the page never asks, then listens again", async () => {
    await waitForVoiceState(app, ["listening"], 60_000);
    // Within the app, as the menu goes there: the talk session stays mounted and listening behind Learn.
    const answer = await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: "/learn" });
    expect(answer.ok).toBe(true);
    expect(await shownVoiceState(app)).toBe("listening");
    const press = (name: string) =>
      app.waitFor(
        () =>
          app.execute<boolean>(
            `const control = [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === arguments[0] && !b.disabled);
             if (!control) return false; control.click(); return true;`,
            name,
          ),
        `the button "${name}"`,
        20_000,
      );
    await app.waitFor(
      () => app.execute<boolean>("return [...document.querySelectorAll('button')].some((b) => /^Practice \\d+ due$/.test(b.textContent.trim()))"),
      "a deck to practise",
      20_000,
    );
    await app.execute("[...document.querySelectorAll('button')].find((b) => /^Practice \\d+ due$/.test(b.textContent.trim())).click(); return true;");
    await press("Speak it");
    const before = transcriptions(standin).length;
    const talksBefore = talkRequests(standin).length;
    await press("Tap to speak");
    // The talk session behind the page gives its microphone up: it is paused while the page records,
    // and the pill does not take the microphone back meanwhile.
    await waitForVoiceState(app, ["idle"], 5_000);
    await app.click("[data-testid=voice-pill]");
    await expectToHold(async () => (await shownVoiceState(app)) === "idle", "the session paused while Learn records", 500);
    await say();
    await press("Stop & score");
    expectSpeech(await heardOnce(standin, app, before));
    await app.waitFor(() => app.execute<boolean>("return document.body.innerText.includes('Heard:')"), "the graded answer", 20_000);
    await shoot(app, "voice-learn");
    // Its recording over, Learn gives the microphone back: the session it paused listens again by itself.
    await waitForVoiceState(app, ["listening"], 20_000);
    await shoot(app, "voice-learn-listening-again");
    // Long enough for the session's own utterance to end, be transcribed and be asked, were it heard.
    await expectToHold(
      () => transcriptions(standin).length === before + 1 && talkRequests(standin).length === talksBefore,
      "the answer heard by Learn alone",
      5_000,
    );
  });
});
