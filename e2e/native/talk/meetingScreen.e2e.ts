// A meeting transcribed from the talk screen of the real app, signed in at the stand-in: the toolbar
// starts the capture (its tooltip under the pointer following each click), the app's own voice plays into
// the meeting's speakers, the stop ends on the saved chip, and the notes are a document of the Documents
// page. Screenshots go to QUVO_E2E_SHOTS when set.
import type { ChildProcess } from "node:child_process";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { makeHome, removeHome } from "../drive/appHome";
import { signInApp } from "../drive/appSignIn";
import { visibleAppWindows, xdotool } from "../drive/desktopWindows";
import { launchApp } from "../drive/launchApp";
import { pageText, visit } from "../drive/pageActions";
import { clickHere, pointAt, shownTip } from "../drive/pointer";
import { shoot } from "../drive/screenshots";
import { soundServerAddress, startSoundServer } from "../drive/soundServer";
import { openTalkScreen } from "../drive/talkInApp";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kKey = "e2e-meeting-screen-key";
const kPhone = "+15550100126";
// The meeting button is the one toggle of the toolbar whose name changes with the capture.
const kMeetingButton = '[data-testid=talk-toolbar] [aria-label="Transcribe meeting audio"], [data-testid=talk-toolbar] [aria-label="Stop meeting transcription"]';

describe("a meeting transcribed from the talk screen", () => {
  let folder: string;
  let sound: ChildProcess;
  let standin: StandinServer;
  let app: AppSession;

  const chipText = () => app.execute<string>('return document.querySelector("[data-testid=meeting-chip]")?.textContent ?? ""');
  const hasTitle = (title: string) =>
    app.execute<boolean>("return Boolean(document.querySelector(`[data-testid=talk-toolbar] [aria-label='${arguments[0]}']`))", title);

  beforeAll(async () => {
    folder = makeHome("meeting-screen");
    sound = await startSoundServer(folder);
    standin = await startTestStandin({ sttKey: kKey, streamDelayMs: 5 });
    app = await launchApp({
      home: path.join(folder, "home"),
      standin,
      testHooks: true,
      env: { PULSE_SERVER: soundServerAddress(folder), QUVO_STT_BASE: standin.url },
    });
    await app.setWindowSize(1280, 800);
    await signInApp(app, standin, kPhone);
    await openTalkScreen(app);
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
    sound?.kill();
    if (folder) await removeHome(folder);
  });

  it("puts the meeting button after Share screen's place and before Attach file", async () => {
    const titles = await app.execute<string[]>(
      'return [...document.querySelectorAll("[data-testid=talk-toolbar] button")].map((button) => button.getAttribute("aria-label"))',
    );
    const at = titles.indexOf("Transcribe meeting audio");
    expect(titles[at - 1]).toMatch(/^(Send a photo|Share screen)$/);
    expect(titles[at + 1]).toBe("Attach file");
  });

  it("ends speech played into the meeting on its saved document, listed in Documents", async () => {
    // Clicked with the real pointer, which stays on the button: its tooltip names the new state at once.
    const [window] = visibleAppWindows() as [string];
    await pointAt(app, window, kMeetingButton);
    await app.waitFor(async () => (await shownTip(app, kMeetingButton)) === "Transcribe meeting audio", "the tooltip Transcribe meeting audio");
    await shoot(app, "meeting-tip-before");
    clickHere();
    await app.waitFor(() => hasTitle("Stop meeting transcription"), "the capture to run");
    await app.waitFor(async () => (await shownTip(app, kMeetingButton)) === "Stop meeting transcription", "the tooltip Stop meeting transcription");
    await shoot(app, "meeting-tip-recording");
    expect(await chipText()).toBe("Transcribing…");
    expect(standin.requestLog.list().some((request) => request.path === "/stt-key" && request.status === 200)).toBe(true);

    // Answers once the voice has finished speaking into the meeting's speakers.
    expect(await app.invoke("speak_text", { text: "Let us agree the launch date and the budget today." })).toEqual({
      ok: true,
      value: null,
    });
    await shoot(app, "meeting-transcribing");

    await pointAt(app, window, kMeetingButton);
    clickHere();
    await app.waitFor(async () => (await shownTip(app, kMeetingButton)) === "Transcribe meeting audio", "the tooltip Transcribe meeting audio after stopping");
    await shoot(app, "meeting-tip-stopped");
    await app.waitFor(async () => (await chipText()) === "Transcript saved to Documents", "the saved chip", 90_000);
    expect(await hasTitle("Transcribe meeting audio")).toBe(true);
    xdotool("mousemove", "--window", window, "20", "400");
    await shoot(app, "meeting-saved");

    const writes = standin.requestLog
      .list()
      .filter((request) => request.method === "POST" && ["/meeting-notes", "/documents"].includes(request.path));
    expect(writes.map((request) => `${request.path} ${request.status}`)).toEqual(["/meeting-notes 200", "/documents 201"]);
    const saved = writes[1]?.body as { title: string; doc_type: string; content: string; metadata: Record<string, unknown> };
    expect(saved.doc_type).toBe("meeting");
    expect(saved.content).toMatch(/^Them: This is the local stand-in transcript of [\d.]+ seconds of audio\.$/m);
    expect(saved.metadata).toMatchObject({ platform: "screen_share" });

    // The chip's link opens the document; the Documents page lists it.
    const href = await app.execute<string>('return document.querySelector("[data-testid=meeting-chip] a").getAttribute("href")');
    expect(href).toMatch(/^\/documents\/\S+$/);
    await app.click("[data-testid=meeting-chip] a");
    await app.waitFor(async () => (await pageText(app)).includes("local stand-in transcript"), "the meeting's document");
    await shoot(app, "meeting-document");
    // The server's notes come first; its transcript, after the separator, is the folded section with the
    // word count, one line per speaker.
    const section = await app.waitFor(
      () =>
        app.execute<{ summary: string; lines: string[]; notes: string } | null>(`
          const details = document.querySelector("details");
          if (!details) return null;
          const page = details.parentElement.cloneNode(true);
          page.querySelector("details").remove();
          return {
            summary: details.querySelector("summary").textContent,
            lines: details.querySelector("p").textContent.split("\\n"),
            notes: page.textContent,
          };`),
      "the Full Transcript section",
    );
    expect(section.summary).toBe(`Full Transcript${String(saved.metadata.word_count)} words`);
    expect(section.lines.length).toBeGreaterThan(0);
    for (const line of section.lines) expect(line).toMatch(/^(You|Them): \S/);
    expect(section.notes).not.toContain("local stand-in transcript");
    await app.click("details > summary");
    await shoot(app, "meeting-document-transcript");
    await visit(app, "/documents", saved.title);
    await shoot(app, "meeting-documents");
  }, 180_000);
});
