// The on-device model in the real app: the published library's chunk arrives from the executable, and,
// driven by the test launch's fake library (this web view has no WebGPU and the model's hosts are out of
// reach), a download that fails says so and keeps the mode, one that succeeds shows its progress and
// then "Ready", and the next reply comes from the device with no talk request at the stand-in.
// Screenshots go to QUVO_E2E_SHOTS when it is set.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { localModelCatalog } from "../../../web/talk/inference/onDevice/localModelCatalog";
import { kMockCaptureEnv } from "../../media/fakeMicrophone";
import { skipFirstRun } from "../drive/appSignIn";
import { launchAppAtStandin, type AppAtStandin } from "../drive/launchApp";
import { shoot as shootPage } from "../drive/screenshots";
import { kTalkLaunch, openTalkScreen } from "../drive/talkInApp";

const kModel = localModelCatalog[0]!.id;
const kReply = "This reply came from the on-device test model.";

/** Presses the first control the selector finds, as a tap would; false when there is none yet. */
const press = `
  const found = document.querySelector(arguments[0]);
  if (found) found.click();
  return Boolean(found);`;

describe("the on-device model in the app", () => {
  let talk: AppAtStandin;
  const app = () => talk.app;
  const shoot = (name: string) => shootPage(app(), name);
  const run = <T>(script: string, ...args: unknown[]) => app().execute<T>(script, ...args);
  const modelState = () => run<string>('return document.querySelector("[data-testid=local-model-state]")?.textContent ?? ""');
  const sectionText = () => run<string>('return document.querySelector("[data-testid=local-models]")?.textContent ?? ""');
  const isMenuOpen = () => run<boolean>('return Boolean(document.querySelector("[role=dialog][aria-label=\'Inference mode\']"))');
  const storedMode = () => run<string | null>('return localStorage.getItem("quvo_inference_mode")');
  const talkRequests = () => talk.standin.requestLog.list().filter((request) => request.path === "/talk" || request.path === "/talk-free");
  const useFakeEngine = (failDownload: boolean) =>
    run("window.__QUVO_TEST__.localModel.useFakeEngine({ failDownload: arguments[0] }); return true", failDownload);

  // The toolbar sits at the window's bottom edge, where the driver's own click reports itself intercepted.
  const click = (selector: string) => app().waitFor(() => run<boolean>(press, selector), selector);
  const chooseModel = () => click("[data-testid=local-models] li button");
  /** Waits for the download to show a fraction between none and all, and shoots it. */
  const seeDownloading = async (shot: string) => {
    const shown = await app().waitFor(async () => {
      const state = await modelState();
      const percent = /^(\d+)%$/.exec(state);
      return percent && Number(percent[1]) > 0 && Number(percent[1]) < 100 ? state : undefined;
    }, "the download's percentage");
    expect(shown).toMatch(/^\d+%$/);
    expect(await sectionText()).toContain("Downloading once, then works offline.");
    expect(await run<boolean>('return Boolean(document.querySelector("[data-testid=local-models] [role=progressbar]"))')).toBe(true);
    await shoot(shot);
  };

  beforeAll(async () => {
    talk = await launchAppAtStandin({ ...kTalkLaunch, env: kMockCaptureEnv });
    await app().setWindowSize(1280, 800);
    // Signed out: the on-device model needs no account.
    await skipFirstRun(app());
    await app().waitFor(() => run<boolean>("return Boolean(window.__QUVO_TEST__?.localModel)"), "the on-device model's test hook");
    await openTalkScreen(app());
  }, 120_000);

  afterAll(async () => {
    await talk?.stop();
  });

  it("offers no on-device model without WebGPU", async () => {
    await click('[aria-label="Switch inference mode"]');
    await app().waitFor(isMenuOpen, "the inference-mode menu");
    expect(await run<boolean>('return Boolean(document.querySelector("[data-testid=local-models]"))')).toBe(false);
    await click('[aria-label="Switch inference mode"]');
    await app().waitFor(async () => !(await isMenuOpen()), "the menu to close");
  });

  it("carries the published library as a chunk of its own that knows the catalogue's model", async () => {
    const ids = await app().executeAsync<string[] | { error: string }>(
      `const done = arguments[0];
       window.__QUVO_TEST__.localModel.publishedCatalogueIds().then(done, (error) => done({ error: String(error) }));`,
    );
    expect(ids).toEqual([kModel]);
  });

  it("shows a failed download's progress and then its error, and keeps the mode", async () => {
    await useFakeEngine(true);
    await click('[aria-label="Switch inference mode"]');
    await app().waitFor(async () => (await sectionText()).includes("On-device · offline"), "the on-device section");
    expect(await sectionText()).toContain("Llama 3.2 · 1B ★");
    expect(await modelState()).toBe("0.9 GB");
    await shoot("local-model-offered-1280x800");

    await chooseModel();
    await seeDownloading("local-model-downloading-1280x800");
    await app().waitFor(
      async () => (await sectionText()).includes("Download failed. Check your connection and try again."),
      "the download's failure",
    );
    await shoot("local-model-failed-1280x800");
    expect(await isMenuOpen()).toBe(true);
    expect(await storedMode()).toBeNull();
    expect(await modelState()).toBe("0.9 GB");
  });

  it("downloads on a second try, closes the menu and then reads Ready", async () => {
    await useFakeEngine(false);
    await chooseModel();
    await seeDownloading("local-model-retry-downloading-1280x800");
    expect(await sectionText()).not.toContain("Download failed.");
    await app().waitFor(async () => !(await isMenuOpen()), "the menu to close after the download", 30_000);
    expect(await storedMode()).toBe(`local:${kModel}`);

    await click('[aria-label="Switch inference mode"]');
    await app().waitFor(async () => (await modelState()) === "Ready", "Ready");
    await shoot("local-model-ready-1280x800");
    await click('[aria-label="Switch inference mode"]');
    await app().waitFor(async () => !(await isMenuOpen()), "the menu to close");
  });

  it("answers a typed message on the device, with no talk request at the stand-in", async () => {
    const before = talkRequests().length;
    await click('[aria-label="Show text"]');
    await app().type("input[name=msg]", "Who is answering?\uE007");
    const reply = () => run<string>('return document.querySelector("[data-testid=talk-reply]")?.textContent ?? ""');
    await app().waitFor(async () => (await reply()).includes(kReply), "the on-device reply", 60_000);
    expect(await reply()).not.toContain("[emotion");
    await shoot("local-model-reply-1280x800");
    expect(talkRequests()).toHaveLength(before);
  });
});
