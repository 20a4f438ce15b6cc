// Generations against a server that accepts the request and never answers, in the real app: Learn's
// "Generate deck" and the New Document dialog each end at the page's time limit for a generation with
// the failure in words, keep what was typed and offer to try again, which works once the server answers.
// The dialog's Cancel stops the wait and keeps the title.
import { afterAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { kRequestLimitMs as kGenerationLimitMs } from "../../../web/api/requestLimit";
import { withSignedInApp } from "../drive/launchApp";
import { clickByText, fill, pageText, visit } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100077";
/** What the suite allows on top of the limit: polling, the app's own pace under a shared machine. */
const kGraceMs = 10_000;
const kTopicField = '[placeholder="e.g. World War II, photosynthesis, Spanish past tense"]';
const kTitleField = '[placeholder="Document title"]';
const kPromptField = '[placeholder="What should this document contain?"]';

describe("generations the server never answers, in the app", () => {
  let standin: StandinServer;
  let app: AppSession;
  withSignedInApp(kPhone, (suite) => ({ standin, app } = suite), { testHooks: true });
  afterAll(() => standin?.services.faults.clear());

  const press = (selector: string, text: string) => app.waitFor(() => clickByText(app, selector, text), `the control "${text}"`);
  const valueOf = (selector: string) => app.execute<string>("return document.querySelector(arguments[0])?.value ?? null", selector);
  const isDisabled = (selector: string) => app.execute<boolean>("return document.querySelector(arguments[0])?.disabled ?? null", selector);
  /** Waits for the page to show `text`, and says how long that took from `since`. */
  const shownAfter = async (text: string, since: number, timeoutMs: number) => {
    await app.waitFor(async () => (await pageText(app)).includes(text), `the text "${text}"`, timeoutMs);
    return Date.now() - since;
  };
  const stall = (path: string) => standin.services.faults.set({ path, fault: "stall-before-headers", times: null, everyMs: 5_000 });
  const unanswered = (path: string) => standin.requestLog.list().filter((request) => request.path === path && request.status === 0).length;

  it(
    "Learn: a stalled deck ends at its limit in words, keeps the topic, and Try again makes the deck",
    async () => {
      await visit(app, "/learn", "Decks");
      await press("[role=tab]", "Create");
      await app.waitFor(() => fill(app, kTopicField, "Photosynthesis"), "the topic field");
      stall("/learn/generate-deck");
      const started = Date.now();
      await press("button", "Generate deck");
      await app.waitFor(async () => (await pageText(app)).includes("Generating your deck…"), "the deck being generated");
      const elapsed = await shownAfter("Generating took too long. Your topic is still here: try again.", started, kGenerationLimitMs + kGraceMs);
      await shoot(app, "learn-generation-too-long");
      expect(elapsed).toBeGreaterThanOrEqual(kGenerationLimitMs - 1_000);
      expect(unanswered("/learn/generate-deck")).toBe(1);
      expect(await valueOf(kTopicField)).toBe("Photosynthesis");
      expect(await isDisabled(kTopicField)).toBe(false);

      standin.services.faults.clear();
      await press("button", "Try again");
      await shownAfter("Photosynthesis · 10 cards", Date.now(), 20_000);
    },
    kGenerationLimitMs + 60_000,
  );

  it(
    "Documents: Cancel while generating keeps the title; a stalled document ends at its limit in words and Try again writes it",
    async () => {
      await visit(app, "/documents", "New Document");
      await press("button", "New Document");
      // Typed again until the dialog holds both: it may draw its fields once more as it opens.
      const typed = async () =>
        (await fill(app, kTitleField, "Garden plan")) &&
        (await fill(app, kPromptField, "Beds, paths and a pond")) &&
        (await valueOf(kTitleField)) === "Garden plan" &&
        (await valueOf(kPromptField)) === "Beds, paths and a pond";
      await app.waitFor(typed, "the title and prompt typed");
      stall("/generate-document");
      await press("[role=dialog] button", "Generate");
      await app.waitFor(async () => (await pageText(app)).includes("Generating..."), "the document being written");
      await press("[role=dialog] button", "Cancel");
      await app.waitFor(() => app.execute<boolean>(`return [...document.querySelectorAll("[role=dialog] button")].some((b) => b.textContent === "Generate" && !b.disabled)`), "the dialog back to editing");
      expect([await valueOf(kTitleField), await valueOf(kPromptField)]).toEqual(["Garden plan", "Beds, paths and a pond"]);

      const started = Date.now();
      await press("[role=dialog] button", "Generate");
      const elapsed = await shownAfter("Writing the document took too long. What you typed is still here: try again.", started, kGenerationLimitMs + kGraceMs);
      await shoot(app, "document-generation-too-long");
      expect(elapsed).toBeGreaterThanOrEqual(kGenerationLimitMs - 1_000);
      expect([await valueOf(kTitleField), await valueOf(kPromptField)]).toEqual(["Garden plan", "Beds, paths and a pond"]);

      standin.services.faults.clear();
      await press("[role=dialog] button", "Try again");
      await app.waitFor(
        () => app.execute<boolean>(`return !document.querySelector("[role=dialog]") && document.body.textContent.includes("Garden plan")`),
        "the new document in the list",
        30_000,
      );
      expect(standin.requestLog.list().filter((request) => request.path === "/generate-document" && request.status === 200)).toHaveLength(1);
    },
    kGenerationLimitMs + 60_000,
  );
});
