// The talk screen in the real app against the stand-in, driven as a user drives it: the orb and the
// controls, a starter and typed messages streaming replies, the text panel and its copy, the inference
// mode kept across a reload, a file picked in the desktop's dialog, a photo from the mock camera, a
// document turn ending in its panel, and feedback. Screenshots go to QUVO_E2E_SHOTS when it is set.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { kMockCaptureEnv } from "../../media/fakeMicrophone";
import { makeHome, removeHome } from "../drive/appHome";
import { signInApp } from "../drive/appSignIn";
import { pickInOpenDialog, visibleAppWindows, xdotool } from "../drive/desktopWindows";
import { launchApp } from "../drive/launchApp";
import { brightnessAt, readPicture } from "../drive/pictureRegion";
import { keepBesideShots, shoot as shootPage } from "../drive/screenshots";
import { openTalkScreen } from "../drive/talkInApp";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100088";
const kStarter = "What does AI mean for jobs where I live?";

/** The orb's sparse particles light the middle of the screen; its corner stays black. */
function isOrbDrawn(png: Buffer): boolean {
  const centre = squareBrightness(png, 200, "centre");
  return centre > 0.004 && squareBrightness(png, 200, "corner") < centre / 4;
}

/** Waits until the orb's particles light the middle of the black screen, as they do once its frames run. */
function waitForOrbDrawn(app: AppSession): Promise<Buffer> {
  return app.waitFor(async () => {
    const png = await app.screenshot();
    return isOrbDrawn(png) ? png : undefined;
  }, "the orb lit in the middle of a dark window");
}

/** Marks the first button (or link) of the talk screen whose text is exactly `text`, for a real click. */
const markByText = `
  const [text] = arguments;
  document.querySelectorAll("[data-e2e]").forEach((element) => element.removeAttribute("data-e2e"));
  const found = [...document.querySelectorAll("[data-testid=talk-screen] button, [data-testid=talk-screen] a")]
    .find((element) => element.textContent.trim() === text);
  if (found) found.setAttribute("data-e2e", "target");
  return Boolean(found);`;

/** The mean brightness (0..1) of a square of the PNG, in its middle or its top-left corner. */
function squareBrightness(png: Buffer, side: number, where: "centre" | "corner"): number {
  const picture = readPicture(png);
  let sum = 0;
  const left = where === "centre" ? Math.floor((picture.width - side) / 2) : 0;
  const top = where === "centre" ? Math.floor((picture.height - side) / 2) : 0;
  for (let y = top; y < top + side; y += 1) {
    for (let x = left; x < left + side; x += 1) sum += brightnessAt(picture, x, y);
  }
  return sum / (side * side);
}

describe("the talk screen in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  let home: string;
  let mainWindow: string;
  let picked: string;

  const shoot = (name: string) => shootPage(app, name);
  const clickText = async (text: string) => {
    await app.waitFor(() => app.execute<boolean>(markByText, text), `a control reading "${text}"`);
    await app.click("[data-e2e=target]");
  };
  const reply = () => app.execute<string>('return document.querySelector("[data-testid=talk-reply]")?.textContent ?? ""');
  const waitForReply = (part: string, timeoutMs = 60_000) =>
    app.waitFor(async () => (await reply()).includes(part), `a reply with "${part}"`, timeoutMs);
  /** Enter is pressed again until the screen takes the message: a turn still speaking keeps it in the input. */
  const sendTyped = async (text: string) => {
    await app.type("input[name=msg]", text);
    await app.waitFor(
      async () => {
        await app.type("input[name=msg]", "\uE007");
        return app.execute<boolean>('return document.querySelector("input[name=msg]").value === ""');
      },
      `"${text}" to be taken`,
      90_000,
    );
  };
  const talkBodies = () =>
    standin.requestLog
      .list()
      .filter((request) => request.method === "POST" && request.path === "/talk")
      .map((request) => request.body as Record<string, unknown>);
  const chipText = () => app.execute<string>('return document.querySelector("[data-testid=talk-chip]")?.textContent ?? ""');

  beforeAll(async () => {
    standin = await startTestStandin({ streamDelayMs: 5 });
    home = makeHome("talk-screen");
    picked = path.join(home, "field-notes.txt");
    writeFileSync(picked, `FIELD-NOTES-START ${"n".repeat(8_980)} FIELD-NOTES-END`);
    app = await launchApp({ home, standin, testHooks: true, env: kMockCaptureEnv });
    [mainWindow] = visibleAppWindows() as [string];
    await app.setWindowSize(1280, 800);
    await signInApp(app, standin, kPhone);
    await openTalkScreen(app);
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
    if (home) await removeHome(home);
  });

  it("draws the orb behind the controls, with the toolbar's titles in order", async () => {
    const titles = await app.execute<string[]>(
      'return [...document.querySelectorAll("[data-testid=talk-toolbar] button")].map((button) => button.getAttribute("aria-label"))',
    );
    expect(titles.filter((title) => title !== "Share screen")).toEqual([
      "Show text",
      "Send a photo",
      "Transcribe meeting audio",
      "Attach file",
      "Send feedback",
      "Switch inference mode",
      "Help",
    ]);
    await waitForOrbDrawn(app);
    await shoot("idle-1280x800");
    expect(await app.execute<number>("return document.documentElement.scrollWidth - window.innerWidth")).toBe(0);
    // The device registered at the mount.
    expect(standin.requestLog.list().some((request) => request.path === "/auth/device" && request.status < 300)).toBe(true);
  });

  it("streams a starter's reply, shown after Show text and copied", async () => {
    await clickText(kStarter);
    await app.click('[aria-label="Show text"]');
    await waitForReply(`You said: “${kStarter}”.`);
    await waitForReply("Ask again and you will hear the same reply.");
    await clickText("Copy");
    await app.waitFor(() => app.execute<boolean>(markByText, "Copied"), "Copied");
    await shoot("reply-1280x800");
  });

  it("answers with Grok 4.3 once it is chosen, also after a reload", async () => {
    await app.click('[aria-label="Switch inference mode"]');
    await clickText("Grok 4.3xAI");
    await sendTyped("Which model answers?");
    await waitForReply("openrouter (x-ai/grok-4.3)");
    expect(talkBodies().at(-1)).toMatchObject({ provider: "openrouter", model: "x-ai/grok-4.3" });

    await app.navigate(await app.url());
    await app.waitFor(() => app.execute<boolean>('return Boolean(document.querySelector("input[name=msg]"))'), "the screen again");
    await app.click('[aria-label="Show text"]');
    await sendTyped("And after the reload?");
    await waitForReply("You said: “And after the reload?”");
    expect(await reply()).toContain("openrouter (x-ai/grok-4.3)");
  });

  it("sends a file picked in the desktop's dialog once, cut to 8,000 characters", async () => {
    await app.click('[aria-label="Attach file"]');
    const dialog = await pickInOpenDialog(app, mainWindow, picked);
    try {
      await app.waitFor(async () => (await chipText()).includes("field-notes.txt"), "the file's chip");
    } finally {
      if (visibleAppWindows().includes(dialog)) xdotool("key", "--window", dialog, "Escape");
    }
    const before = talkBodies().length;
    await sendTyped("What do my notes say?");
    await app.waitFor(async () => talkBodies().length > before, "the talk request");
    const fileContext = String(talkBodies().at(-1)?.fileContext ?? "");
    expect(fileContext.startsWith("[File: field-notes.txt]\nFIELD-NOTES-START ")).toBe(true);
    expect(fileContext).not.toContain("FIELD-NOTES-END");
    expect(fileContext.length).toBe("[File: field-notes.txt]\n".length + 8_000);
    expect(await chipText()).toBe("");
  });

  it("takes a photo from the camera for the next message", async () => {
    await app.click('[aria-label="Send a photo"]');
    await app.waitFor(async () => (await chipText()).includes("Photo ready"), "Photo ready", 20_000);
    await app.click("[data-testid=talk-chip] button");
    expect(await chipText()).toBe("");
  });

  it("opens a requested document in its panel, ending on View in Documents", async () => {
    await sendTyped("Please write a document about growing ferns");
    await app.waitFor(() => app.execute<boolean>(markByText, "View in Documents"), "View in Documents", 90_000);
    const href = await app.execute<string>('return document.querySelector("[data-e2e=target]").getAttribute("href")');
    expect(href).toMatch(/^\/documents\/\S+$/);
    await app.waitFor(
      () => app.execute<boolean>('return Boolean(document.querySelector("[role=dialog] h1"))'),
      "the document's Markdown",
    );
    await shoot("document-1280x800");
    keepBesideShots("document.html", await app.execute<string>('return document.querySelector("[role=dialog]").outerHTML'));
    await app.click('[role=dialog] [aria-label="Close"]');
  });

  it("sends feedback that reaches the stand-in", async () => {
    await app.click('[aria-label="Send feedback"]');
    await app.type("[role=dialog] textarea", "The orb is lovely");
    await clickText("Send");
    await app.waitFor(() => app.execute<boolean>('return document.body.textContent.includes("Thanks for the feedback.")'), "the thanks");
    expect(standin.services.state.feedback.at(-1)).toMatchObject({ type: "idea", message: "The orb is lovely" });
    await app.waitFor(() => app.execute<boolean>('return !document.querySelector("[role=dialog]")'), "the dialog to close");
  });

  it("fits a 1920x1080 window", async () => {
    await app.setWindowSize(1920, 1080);
    await app.waitFor(() => app.execute<boolean>("return window.innerWidth === 1920"), "the window at 1920 wide");
    await waitForOrbDrawn(app);
    await shoot("reply-1920x1080");
    expect(await app.execute<number>("return document.documentElement.scrollWidth - window.innerWidth")).toBe(0);
  });
});
