// Community decks, generated decks and credentials at the stand-in, with the refusals a server gives.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signIn, signedInStandin } from "../test/harness";

const live = signedInStandin();

// null: signed out.
const call = (method: string, path: string, body?: unknown, token: string | null = live.session.access_token) =>
  send(live.standin, method, path, body, token ?? undefined);

const questions = [
  { kind: "short", prompt: "Hi?", answer: "hola" },
  { kind: "mcq", prompt: "Cat?", options: ["perro", "gato"], answer: 1 },
];

describe("community decks", () => {
  it("lists the seeded decks to anyone and searches title, tag and description", async () => {
    const all = (await (await call("GET", "/marketplace/decks", undefined, null)).json()) as { id: string; install_count: number }[];
    expect(all.map((deck) => deck.id)).toEqual(["mk-portuguese-travel", "mk-solar-system", "mk-first-aid"]);
    for (const [q, ids] of [
      ["SOLAR", ["mk-solar-system"]],
      ["health", ["mk-first-aid"]],
      ["cafés", ["mk-portuguese-travel"]],
      ["nothing like this", []],
    ] as const) {
      const found = (await (await call("GET", `/marketplace/decks?q=${encodeURIComponent(q)}`)).json()) as { id: string }[];
      expect(found.map((deck) => deck.id)).toEqual(ids);
    }
  });

  it("counts an install on every fetch of a deck, and answers 404 for an unknown one", async () => {
    const first = (await (await call("GET", "/marketplace/decks/mk-first-aid")).json()) as { install_count: number; questions: unknown[] };
    expect(first.install_count).toBe(1);
    expect(first.questions.length).toBeGreaterThanOrEqual(5);
    await call("GET", "/marketplace/decks/mk-first-aid");
    const listed = (await (await call("GET", "/marketplace/decks?q=first")).json()) as { install_count: number }[];
    expect(listed[0]!.install_count).toBe(2);
    expect((await call("GET", "/marketplace/decks/mk-none")).status).toBe(404);
  });

  it("publishes for a signed-in user, lists the copy first and lets only its publisher remove it", async () => {
    expect((await call("POST", "/marketplace/decks", { title: "Mine", questions }, null)).status).toBe(401);
    const published = await call("POST", "/marketplace/decks", { title: " Mine ", questions, description: "EN → ES" });
    expect(published.status).toBe(201);
    const { id } = (await published.json()) as { id: string };
    const listed = (await (await call("GET", "/marketplace/decks")).json()) as { id: string; title: string; description: string }[];
    expect(listed[0]).toMatchObject({ id, title: "Mine", description: "EN → ES" });

    const other = await signIn(live.standin, "+15550002222");
    expect((await call("DELETE", `/marketplace/decks/${id}`, undefined, other.access_token)).status).toBe(403);
    expect((await call("DELETE", "/marketplace/decks/mk-first-aid")).status).toBe(403);
    expect((await call("DELETE", `/marketplace/decks/${id}`)).status).toBe(204);
    expect((await call("DELETE", `/marketplace/decks/${id}`)).status).toBe(404);
  });

  it.each([
    [{ title: " ", questions }],
    [{ title: "x", questions: [] }],
    [{ title: "x" }],
  ])("refuses to publish %j", async (body) => {
    expect((await call("POST", "/marketplace/decks", body)).status).toBe(400);
  });
});

describe("generated decks and credentials", () => {
  it("writes the asked number of questions and says the stand-in wrote them", async () => {
    const answer = (await (await call("POST", "/learn/generate-deck", { topic: "Photosynthesis", count: 5, level: "advanced" })).json()) as {
      title: string;
      note: string;
      questions: { kind: string }[];
    };
    expect(answer.questions).toHaveLength(5);
    expect(new Set(answer.questions.map((question) => question.kind))).toEqual(new Set(["short", "mcq", "numeric"]));
    expect(answer.title).toContain("Photosynthesis");
    expect(answer.note).toMatch(/stand-in/);
  });

  it.each([
    [{ topic: "  ", count: 10, level: "beginner" }, 400],
    [{ topic: "x", count: 7, level: "beginner" }, 400],
    [{ topic: "x", count: 10, level: "expert" }, 400],
  ])("refuses %j with %d", async (body, status) => {
    expect((await call("POST", "/learn/generate-deck", body)).status).toBe(status);
    expect((await call("POST", "/learn/generate-deck", { topic: "x" }, null)).status).toBe(401);
  });

  it("issues a credential with an id inside vc, and refuses a bad score or a signed-out caller", async () => {
    const body = { skill: "Spanish", level: "Mastered", score: 1, evidence: "Spanish" };
    const answer = (await (await call("POST", "/credentials/issue", body)).json()) as { vc: { id: string } };
    expect(answer.vc.id).toMatch(/^vc-standin-/);
    expect((await call("POST", "/credentials/issue", { ...body, score: 2 })).status).toBe(400);
    expect((await call("POST", "/credentials/issue", body, null)).status).toBe(401);
  });
});
