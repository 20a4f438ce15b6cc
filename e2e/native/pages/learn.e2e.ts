// Learn and Missions in the real app against the stand-in, signed in: two practice sessions leave exact
// SM-2 states that survive a reload; decks arrive by code, catalog, community install and generation; a
// deck is published and taken back; a credential is earned; a mission is joined and left, and a
// cancelled one cannot be joined. Each tab and page is photographed for a look (QUVO_E2E_SHOTS).
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import type { LearnDeck } from "../../../web/pages/learn/learnTypes";
import { signInAtStandin, skipFirstRun } from "../drive/appSignIn";
import { launchApp } from "../drive/launchApp";
import { reload } from "../drive/reload";
import { shoot as shootPage } from "../drive/screenshots";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100088";
const kDayMs = 86_400_000;

// Finds controls by their visible text, optionally inside the deck panel (article) of that name.
const kPressScript = `
  const [name, scope] = arguments;
  const root = scope ? document.querySelector('article[aria-label="' + scope + '"]') : document;
  if (!root) return false;
  const control = [...root.querySelectorAll("button, [role=tab], a")].find((b) => b.textContent.trim() === name && !b.disabled);
  if (!control) return false;
  control.click();
  return true;`;

// A choice card gets its first option picked; any other card a typed guess.
const kAnswerScript = `
  const field = document.querySelector('[placeholder="Type your answer…"]');
  if (field) {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(field, "a guess");
    field.dispatchEvent(new Event("input", { bubbles: true }));
    return true;
  }
  const option = document.querySelector("button[aria-pressed]");
  if (!option) return false;
  option.click();
  return true;`;

const kFillScript = `
  const [placeholder, value] = arguments;
  const field = document.querySelector('[placeholder="' + placeholder + '"]');
  if (!field) return false;
  const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, "value").set.call(field, value);
  field.dispatchEvent(new Event("input", { bubbles: true }));
  return true;`;

const kHasTextScript =
  "return [...document.querySelectorAll('body *')].some((e) => e.children.length === 0 && e.textContent.trim() === arguments[0]);";

describe("Learn and Missions in the app", () => {
  let standin: StandinServer;
  let app: AppSession;

  const press = (name: string, scope?: string) =>
    showingPage(
      app.waitFor(
        () => app.execute<boolean>(kPressScript, name, scope ?? null),
        `the control "${name}"${scope ? ` in ${scope}` : ""}`,
      ),
    );
  // A wait that fails says what the page showed instead.
  const showingPage = async <T,>(wait: Promise<T>): Promise<T> => {
    try {
      return await wait;
    } catch (error) {
      const shown = await app.execute<string>("return document.body.innerText").catch(() => "");
      throw new Error(`${String(error)}\nThe page showed:\n${shown}`);
    }
  };
  const fill = (placeholder: string, value: string) =>
    showingPage(app.waitFor(() => app.execute<boolean>(kFillScript, placeholder, value), `the field "${placeholder}"`));
  const waitForText = (text: string) => showingPage(app.waitFor(() => app.execute<boolean>(kHasTextScript, text), `the text "${text}"`));
  const open = async (address: string) => {
    // The mark goes with the old document, so a load of the address already shown is waited for too.
    await app.execute("window.__leaving = true; location.assign(arguments[0]); return true;", address);
    await app.waitFor(
      () =>
        app.execute<boolean>(
          "return !window.__leaving && document.readyState === 'complete' && location.pathname === arguments[0]",
          address,
        ),
      `the page at ${address}`,
    );
  };
  const storedDecks = () =>
    app.executeAsync<LearnDeck[]>(
      `const done = arguments[0];
       window.__QUVO_TEST__.memory.localStore.getMeta("learn_decks").then((text) => done(JSON.parse(text || "[]")));`,
    );
  const deckNamed = async (id: string) => (await storedDecks()).find((deck) => deck.id === id);
  const shoot = (name: string, selector?: string) => shootPage(app, name, selector === undefined ? undefined : { selector });
  const answerEveryCard = async (count: number, rating: string) => {
    for (let card = 1; card <= count; card += 1) {
      await waitForText(`Card ${card} of ${count}`);
      await app.waitFor(() => app.execute<boolean>(kAnswerScript), "an answer field or option");
      await press("Check");
      if (card === 1) await shoot("learn-rate");
      await press(rating);
    }
  };

  beforeAll(async () => {
    standin = await startTestStandin({ streamDelayMs: 10 });
    app = await launchApp({ standin, testHooks: true });
    expect(await skipFirstRun(app)).toBe(true);
    const tokens = await signInAtStandin(standin, kPhone);
    await app.execute(
      `localStorage.setItem("quvo_token", arguments[0]); localStorage.setItem("quvo_refresh_token", arguments[1]);
       window.dispatchEvent(new Event("storage")); return true;`,
      tokens.access,
      tokens.refresh,
    );
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
  });

  it("practises two sessions into exact SM-2 states that a reload keeps, then earns a credential", async () => {
    await open("/learn");
    // The tab counts the cards due over every deck: 10 + 8 + 7 fresh starter cards.
    await waitForText("Decks (25)");
    await shoot("learn-decks");
    // Before the first session: every capital is new and due now.
    const seeded = (await deckNamed("seed-world-capitals"))!;
    expect(seeded.cards.every((card) => card.review.reps === 0 && card.review.intervalDays === 0)).toBe(true);

    const firstStart = Date.now();
    await press("Practice 7 due", "World Capitals");
    await shoot("learn-practice");
    await answerEveryCard(7, "4Good");
    await waitForText("Session complete");
    await shoot("learn-summary");
    await press("Back to decks");
    await waitForText("Next review tomorrow");
    // The seven capitals are due tomorrow now; the other decks' 18 cards are still due.
    await waitForText("Decks (18)");
    await shoot("learn-decks-after-session");
    const afterFirst = (await deckNamed("seed-world-capitals"))!;
    for (const card of afterFirst.cards) {
      expect(card.review).toMatchObject({ ef: 2.5, reps: 1, intervalDays: 1 });
      expect(card.review.dueAtMs - kDayMs).toBeGreaterThanOrEqual(firstStart);
    }

    await press("Review ahead", "World Capitals");
    await answerEveryCard(7, "5Easy");
    await waitForText("Session complete");
    await press("Back to decks");

    await reload(app);
    await waitForText("Next review in 6d");
    await waitForText("Decks (18)");
    const afterSecond = (await deckNamed("seed-world-capitals"))!;
    for (const [index, card] of afterSecond.cards.entries()) {
      expect(card.review.ef).toBeCloseTo(2.6, 10);
      expect(card.review).toMatchObject({ reps: 2, intervalDays: 6 });
      expect(card.review.dueAtMs - afterFirst.cards[index]!.review.dueAtMs).toBeGreaterThanOrEqual(5 * kDayMs);
    }

    await waitForText("Mastered");
    await press("Earn your credential", "World Capitals");
    await waitForText("Credential earned");
    const href = await app.execute<string>(
      `return document.querySelector('article[aria-label="World Capitals"] a[target="_blank"]')?.getAttribute("href") ?? "";`,
    );
    expect(href).toMatch(/\/verify\/vc-standin-cred-\d+$/);
    await shoot("learn-credential", 'article[aria-label="World Capitals"] a[target="_blank"]');
  });

  it("imports a shared code, a catalog deck, a community deck and a generated one", async () => {
    await open("/learn");
    await press("Share", "General Knowledge");
    const code = await app.waitFor(
      () => app.execute<string | null>("return document.querySelector('[role=dialog] textarea')?.value || null"),
      "the share code",
    );
    expect(code).toMatch(/^QUVOLEARN1:/);
    await shoot("learn-share");
    await press("Close");

    await press("Library");
    await waitForText("First Aid Essentials");
    await shoot("learn-library");
    await fill("Paste a deck code…", `  ${code}  `);
    await press("Import deck");
    // The code import keeps its tab and reports there; the catalog import opens the Decks tab.
    await waitForText("Imported “General Knowledge” (8 cards).");
    await shoot("learn-code-imported");

    await press("Import", undefined);
    await waitForText("EN → FR · vocabulary · 13 cards");
    await waitForText("imported · 8 cards");

    await press("Library");
    await showingPage(app.waitFor(
      () =>
        app.execute<boolean>(`
          const entry = [...document.querySelectorAll("li")].find((li) => li.querySelector("h3")?.textContent === "First Aid Essentials");
          const install = entry && [...entry.querySelectorAll("button")].find((b) => b.textContent.trim() === "Install");
          if (!install) return false;
          install.click();
          return true;`),
      "the community install",
    ));
    await waitForText("health · 5 cards");

    await press("Create");
    await shoot("learn-create");
    await fill("e.g. World War II, photosynthesis, Spanish past tense", "Photosynthesis");
    await press("Generate deck");
    // The new deck is shown at once: the Decks tab opens on it, in view and outlined.
    await app.waitFor(async () => (await storedDecks()).some((deck) => deck.subtitle === "Photosynthesis"), "the generated deck");
    await waitForText("Photosynthesis · 10 cards");
    const shown = await app.waitFor(
      () =>
        app.execute<{ tab: string; title: string } | null>(`
          const panel = document.querySelector("article[data-new-deck]");
          if (!panel) return null;
          return { tab: document.querySelector("[role=tab][aria-selected=true]")?.textContent ?? "", title: panel.getAttribute("aria-label") };`),
      "the new deck in view",
    );
    expect(shown.tab).toMatch(/^Decks/);
    expect(shown.title).toBe("Photosynthesis — practice deck");
    await app.waitFor(
      () => app.execute<boolean>('const box = document.querySelector("article[data-new-deck]").getBoundingClientRect(); return box.top >= 0 && box.bottom <= window.innerHeight;'),
      "the new deck scrolled into view",
    );
    await shoot("learn-generated-deck-shown");
    const ids = (await storedDecks()).map((deck) => deck.subtitle);
    expect(ids).toEqual(expect.arrayContaining(["imported", "EN → FR · vocabulary", "health", "Photosynthesis"]));
  });

  it("publishes a deck to the community and takes it back", async () => {
    await open("/learn");
    await press("Publish to community", "Photosynthesis — practice deck");
    await waitForText("Published to the community.");
    const listed = (await (await fetch(`${standin.url}/marketplace/decks?q=Photosynthesis`)).json()) as { title: string }[];
    expect(listed.map((deck) => deck.title)).toEqual(["Photosynthesis — practice deck"]);
    await press("Unpublish", "Photosynthesis — practice deck");
    // Asked in the page, not in the engine's own box.
    await waitForText("Remove this deck from the community?");
    await shoot("learn-confirm-unpublish");
    await press("OK");
    await waitForText("Removed from the community.");
    expect(await (await fetch(`${standin.url}/marketplace/decks?q=Photosynthesis`)).json()).toEqual([]);
  });

  it("joins and leaves a mission, and offers no join for a cancelled one", async () => {
    await open("/missions");
    await waitForText("No missions yet");
    await shoot("missions-mine");
    await press("All (6)");
    await waitForText("Coastal Clean-up Volunteers");
    await shoot("missions-all");
    await press("For You (3)");
    await waitForText("92% match");
    await shoot("missions-for-you");

    await open("/missions/101");
    await waitForText("38 / 60");
    await press("Join Mission");
    await waitForText("Leave Mission");
    await waitForText("39 / 60");
    await shoot("mission-detail-joined");
    expect(standin.services.state.missionEnrollments.map((enrolment) => enrolment.missionId)).toEqual(["101"]);
    await open("/missions");
    await waitForText("Government programs");
    await waitForText("Goal: Clean shorelines");
    await shoot("missions-mine-enrolled");
    await open("/missions/101");
    await press("Leave Mission");
    await waitForText("Join Mission");
    await waitForText("38 / 60");
    expect(standin.services.state.missionEnrollments).toEqual([]);

    await open("/missions/106");
    await waitForText("Rural Water Quality Monitoring");
    const isDisabled = await app.execute<boolean>(
      "return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Join Mission')?.disabled === true",
    );
    expect(isDisabled).toBe(true);
    await shoot("mission-detail-cancelled");
  });
});
