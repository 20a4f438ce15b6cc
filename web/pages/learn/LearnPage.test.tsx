// The Learn page end to end in the DOM, over the browser store and a scripted server: seeding, a
// session finished or ended, credentials, generation, codes, community installs and transcription.
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../../api";
import { localStore } from "../../memory";
import { type FakeServer, installFakeServer, reply } from "../../test/fakeServer";
import { freshMemory } from "../../test/freshMemory";
import { kDecksKey, kCredentialsKey } from "./decks";
import { transcribeSamples } from "./learnApi";
import type { LearnDeck } from "./learnTypes";
import LearnPage from "./LearnPage";
import { encodeShareCode } from "./exchange";
import { kGenerationLimitMs } from "../shared";

let server: FakeServer;

function serve(answers: Record<string, Response | (() => Response)> = {}) {
  server = installFakeServer((request) => {
    const planned = answers[`${request.method} ${request.path}`];
    if (planned === undefined) return reply({ error: "not planned" }, 404);
    return typeof planned === "function" ? planned() : planned.clone();
  });
}

async function storedDecks(): Promise<LearnDeck[]> {
  return JSON.parse(await localStore.getMeta(kDecksKey)) as LearnDeck[];
}

async function openPage() {
  render(
    <MemoryRouter>
      <LearnPage />
    </MemoryRouter>,
  );
  await screen.findByRole("tab", { name: /^Decks/ });
  await screen.findAllByRole("article");
}

const deckPanel = (title: string) => screen.getByRole("article", { name: title });

const masteredDeck: LearnDeck = {
  id: "deck-own",
  title: " Capitals I know ",
  createdAt: 1,
  cards: [
    {
      question: { id: "q-1", kind: "short", prompt: "Capital of Peru?", answer: "lima" },
      review: { ef: 2.6, reps: 2, intervalDays: 6, dueAtMs: Date.now() + 6 * 86_400_000 },
    },
  ],
};

beforeEach(async () => {
  await freshMemory();
  serve({ "GET /marketplace/decks": reply([]) });
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("the Learn page", () => {
  it("seeds the starter decks on a first visit and counts the cards due over every deck on the tab", async () => {
    await openPage();
    expect(screen.getByRole("tab", { name: "Decks (25)" })).toBeTruthy();
    expect(screen.getAllByRole("article").map((panel) => panel.getAttribute("aria-label"))).toEqual([
      "Spanish — Everyday Words",
      "General Knowledge",
      "World Capitals",
    ]);
    expect(within(deckPanel("World Capitals")).getByText("country → capital · 7 cards")).toBeTruthy();
    expect((await storedDecks()).map((deck) => deck.id)).toEqual(["seed-spanish-101", "seed-general-knowledge", "seed-world-capitals"]);
  });

  it("saves a finished session's ratings, and an ended session leaves the deck as it was", async () => {
    await openPage();
    const before = await storedDecks();
    fireEvent.click(within(deckPanel("World Capitals")).getByRole("button", { name: "Practice 7 due" }));
    expect(screen.getByText("Card 1 of 7")).toBeTruthy();
    fireEvent.change(screen.getByLabelText("Type your answer…"), { target: { value: "Ottawa" } });
    fireEvent.click(screen.getByRole("button", { name: "Check" }));
    expect(screen.getByText("Correct")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: /^5/ }));
    fireEvent.click(screen.getByRole("button", { name: "End session" }));
    await screen.findByRole("tab", { name: "Decks (25)" });
    expect(await storedDecks()).toEqual(before);

    fireEvent.click(within(deckPanel("World Capitals")).getByRole("button", { name: "Practice 7 due" }));
    fireEvent.change(screen.getByLabelText("Type your answer…"), { target: { value: "Toronto" } });
    fireEvent.click(screen.getByRole("button", { name: "Check" }));
    expect(screen.getByText("Not quite")).toBeTruthy();
    expect(screen.getByText("Answer: ottawa")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: /^4/ }));
    for (let card = 2; card <= 7; card += 1) fireEvent.click(screen.getByRole("button", { name: "Skip" }));
    await screen.findByText("Session complete");
    expect(screen.getByText("0%")).toBeTruthy();
    expect(screen.getByText("0 / 7 correct")).toBeTruthy();
    await waitFor(async () => {
      const capitals = (await storedDecks()).find((deck) => deck.id === "seed-world-capitals")!;
      expect(capitals.cards.map((card) => card.review.reps)).toEqual([1, 0, 0, 0, 0, 0, 0]);
    });
    fireEvent.click(screen.getByRole("button", { name: "Back to decks" }));
    // The rated card and the six skipped ones are all due tomorrow now: the other decks' 18 are still due.
    await screen.findByRole("tab", { name: "Decks (18)" });
  });

  it("deletes a deck after confirmation only, and restores the starter decks", async () => {
    await localStore.setMeta(kDecksKey, JSON.stringify([masteredDeck]));
    await openPage();
    const panel = deckPanel("Capitals I know");
    const question = () => screen.getByRole("alertdialog", { name: "Delete this deck and its progress?" });
    fireEvent.click(within(panel).getByRole("button", { name: "Delete" }));
    fireEvent.click(within(question()).getByRole("button", { name: "Cancel" }));
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(screen.getAllByRole("article")).toHaveLength(1);
    fireEvent.click(within(panel).getByRole("button", { name: "Delete" }));
    fireEvent.click(within(question()).getByRole("button", { name: "OK" }));
    await screen.findByText("No decks yet");
    expect(await storedDecks()).toEqual([]);
    fireEvent.click(screen.getByRole("button", { name: "Restore starter decks" }));
    await waitFor(async () => expect(await storedDecks()).toHaveLength(3));
  });

  it.each([
    ["signed out", null, undefined, "Sign in to earn a verifiable credential.", "signIn"],
    ["a 502 about credentials_enabled", "access-1", reply({ error: "CREDENTIALS_ENABLED is false" }, 502), "Verifiable credentials with Pelno are coming soon.", "comingSoon"],
    ["a 400 about a missing DID", "access-1", reply({ error: "user has no did" }, 400), "Set up your Pelno identity first, then try again.", "needsSetup"],
    ["a 500 with another body", "access-1", reply({ error: "boom" }, 500), "Couldn't mint that credential. Please try again.", "retry"],
  ])("records a credential attempt %s and shows its message", async (_case, token, answer, text, outcome) => {
    if (token) storeTokens(token, "refresh-1");
    serve({ "GET /marketplace/decks": reply([]), ...(answer ? { "POST /credentials/issue": answer } : {}) });
    await localStore.setMeta(kDecksKey, JSON.stringify([masteredDeck]));
    await openPage();
    fireEvent.click(screen.getByRole("button", { name: "Earn your credential" }));
    await screen.findByText(text);
    expect(JSON.parse(await localStore.getMeta(kCredentialsKey))).toEqual({
      "deck-own": { status: "attempted", lastOutcome: outcome, at: expect.any(Number) as number },
    });
    expect(server.requests().filter((request) => request.includes("credentials"))).toHaveLength(token ? 1 : 0);
  });

  it("earns a credential and links to its verification page", async () => {
    storeTokens("access-1", "refresh-1");
    serve({ "GET /marketplace/decks": reply([]), "POST /credentials/issue": reply({ ref: { vc_id: "vc 1/2" } }) });
    await localStore.setMeta(kDecksKey, JSON.stringify([masteredDeck]));
    await openPage();
    fireEvent.click(screen.getByRole("button", { name: "Earn your credential" }));
    const link = await screen.findByRole("link", { name: "View credential" });
    expect(link.getAttribute("href")).toBe("https://pelno.id/verify/vc%201%2F2");
    expect(link.getAttribute("target")).toBe("_blank");
    const sent = server.received.find((request) => request.path === "/credentials/issue")!;
    expect(sent.body).toEqual({ skill: "Capitals I know", level: "Mastered", score: 1, evidence: "Capitals I know" });
  });
});

describe("decks from outside", () => {
  const generated = (questions: unknown[]) => reply({ title: "Photosynthesis basics", questions });

  it.each([
    ["keeps only the questions that pass the check", [{ kind: "short", prompt: "Gas?", answer: "co2" }, { kind: "numeric", prompt: "n?", answer: "" }], "Photosynthesis basics"],
    ["refuses a deck with no valid question", [{ kind: "mcq", prompt: "p", options: ["a"], answer: 0 }], null],
  ])("generation %s, from the Create tab", async (_case, questions, title) => {
    storeTokens("access-1", "refresh-1");
    serve({ "GET /marketplace/decks": reply([]), "POST /learn/generate-deck": generated(questions) });
    await openPage();
    fireEvent.click(screen.getByRole("tab", { name: "Create" }));
    fireEvent.change(screen.getByPlaceholderText("e.g. World War II, photosynthesis, Spanish past tense"), { target: { value: " Photosynthesis " } });
    fireEvent.click(screen.getByRole("button", { name: "Generate deck" }));
    if (title === null) {
      await screen.findByText("Couldn't build a deck from that. Try a more specific topic.");
      expect(await storedDecks()).toHaveLength(3);
    } else {
      // The new deck is shown on the Decks tab, marked as the one just made.
      const panel = await screen.findByRole("article", { name: title });
      expect(screen.getByRole("tab", { name: /^Decks/ }).getAttribute("aria-selected")).toBe("true");
      expect(within(panel).getByText("Photosynthesis · 1 card")).toBeTruthy();
      expect(panel.hasAttribute("data-new-deck")).toBe(true);
      expect(screen.getAllByRole("article").filter((article) => article.hasAttribute("data-new-deck"))).toEqual([panel]);
      await waitFor(async () => expect((await storedDecks()).map((deck) => deck.title)).toContain(title));
    }
    expect(server.received.find((request) => request.path === "/learn/generate-deck")?.body).toEqual({ topic: "Photosynthesis", count: 10, level: "beginner" });
  });

  it("ends a generation the server never answers at its time limit, says so, keeps the topic and tries again", async () => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"], shouldAdvanceTime: true });
    try {
      storeTokens("access-1", "refresh-1");
      serve({ "GET /marketplace/decks": reply([]), "POST /learn/generate-deck": () => new Promise<Response>(() => {}) as unknown as Response });
      await openPage();
      fireEvent.click(screen.getByRole("tab", { name: "Create" }));
      const topic = screen.getByPlaceholderText("e.g. World War II, photosynthesis, Spanish past tense");
      fireEvent.change(topic, { target: { value: " Photosynthesis " } });
      fireEvent.click(screen.getByRole("button", { name: "Generate deck" }));
      await waitFor(() => expect(server.requests()).toContain("POST /learn/generate-deck"));
      await vi.advanceTimersByTimeAsync(kGenerationLimitMs - 1_000);
      expect(screen.getByRole("button", { name: "Generating your deck…" })).toBeTruthy();
      await vi.advanceTimersByTimeAsync(1_000);
      await screen.findByText("Generating took too long. Your topic is still here: try again.");
      expect((topic as HTMLInputElement).value).toBe(" Photosynthesis ");
      expect((topic as HTMLInputElement).disabled).toBe(false);

      server.answer(() => reply({ title: "Photosynthesis basics", questions: [{ kind: "short", prompt: "Gas?", answer: "co2" }] }));
      fireEvent.click(screen.getByRole("button", { name: "Try again" }));
      await screen.findByRole("article", { name: "Photosynthesis basics" });
      expect(server.received.filter((request) => request.path === "/learn/generate-deck").map((request) => request.body)).toEqual([
        { topic: "Photosynthesis", count: 10, level: "beginner" },
        { topic: "Photosynthesis", count: 10, level: "beginner" },
      ]);
    } finally {
      vi.useRealTimers();
    }
  });

  it("asks a signed-out user to sign in before generating, and calls nothing", async () => {
    await openPage();
    fireEvent.click(screen.getByRole("tab", { name: "Create" }));
    fireEvent.change(screen.getByPlaceholderText("e.g. World War II, photosynthesis, Spanish past tense"), { target: { value: "Rome" } });
    fireEvent.click(screen.getByRole("button", { name: "Generate deck" }));
    await screen.findByText("Sign in to generate decks with Quvo.");
    expect(server.requests()).not.toContain("POST /learn/generate-deck");
  });

  it("imports a pasted code on the Library tab with its report, and reports a cut one", async () => {
    await openPage();
    fireEvent.click(screen.getByRole("tab", { name: "Library" }));
    const code = encodeShareCode({ ...masteredDeck, title: "¡hola! の" });
    const box = screen.getByPlaceholderText("Paste a deck code…");
    fireEvent.change(box, { target: { value: code.slice(0, -6) } });
    fireEvent.click(screen.getByRole("button", { name: "Import deck" }));
    await screen.findByText("That code couldn't be read. Check it was copied in full.");
    fireEvent.change(box, { target: { value: `  ${code}\n` } });
    expect(screen.queryByText("That code couldn't be read. Check it was copied in full.")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Import deck" }));
    await screen.findByText("Imported “¡hola! の” (1 card).");
    expect(screen.getByRole("tab", { name: "Library" }).getAttribute("aria-selected")).toBe("true");
    expect((box as HTMLTextAreaElement).value).toBe("");
    fireEvent.click(screen.getByRole("tab", { name: /^Decks/ }));
    const panel = await screen.findByRole("article", { name: "¡hola! の" });
    expect(within(panel).getByText("imported · 1 card")).toBeTruthy();
  });

  it("installs a community deck under its tag, and reloads the list when the deck is gone", async () => {
    const listing = { id: "mk-1", title: "Solar", tag: "astronomy", description: "Planets", install_count: 4 };
    serve({
      "GET /marketplace/decks": reply([listing, { ...listing, id: "mk-gone", title: "Gone" }]),
      "GET /marketplace/decks/mk-1": reply({ title: "Solar", tag: " astronomy ", questions: [{ kind: "numeric", prompt: "Planets?", answer: 8 }] }),
      "GET /marketplace/decks/mk-gone": reply({ error: "Deck not found" }, 404),
    });
    await openPage();
    fireEvent.click(screen.getByRole("tab", { name: "Library" }));
    await screen.findByText("Gone");
    expect(screen.getAllByText("astronomy · 4 installs")).toHaveLength(2);
    const entry = (title: string) => screen.getByText(title, { selector: "h3" }).closest("li")!;
    fireEvent.click(within(entry("Gone")).getByRole("button", { name: "Install" }));
    await waitFor(() => expect(server.requests().filter((request) => request === "GET /marketplace/decks")).toHaveLength(2));
    await screen.findByText("Couldn't install that deck. Please try again.");
    fireEvent.click(within(entry("Solar")).getByRole("button", { name: "Install" }));
    const panel = await screen.findByRole("article", { name: "Solar" });
    expect(within(panel).getByText("astronomy · 1 card")).toBeTruthy();
  });
});

describe("transcribing a spoken answer", () => {
  it.each([
    ["signed in", "access-1", "/transcribe"],
    ["signed out", null, "/transcribe-free"],
  ])("sends raw float samples %s (token %s) to %s and reads the text", async (_case, token, path) => {
    if (token) storeTokens(token, "refresh-1");
    serve({ [`POST ${path}`]: reply({ text: "por favor" }) });
    expect(await transcribeSamples(new Float32Array([0.1, -0.1]).buffer)).toBe("por favor");
    const sent = server.received[0]!;
    expect(sent.headers.get("content-type")).toBe("application/octet-stream");
    expect(sent.body).toBeInstanceOf(ArrayBuffer);
  });

  it("fails on an answer outside 200-299", async () => {
    serve({ "POST /transcribe-free": reply({ text: "stale" }, 502) });
    await expect(transcribeSamples(new ArrayBuffer(8))).rejects.toThrow("502");
  });
});
