// Recall: the gate, cosine similarity, the best readable matches above the threshold, and its time limit.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { jwt } from "../../test/fakeServer";
import { browserBackEnd, type BackEnd } from "../../test/memoryBackEnds";
import { clearCipherKey, deriveCipherKey } from "../cipher/atRestCipher";
import { accountScopedStore, type AccountScopedStore } from "../store/accountScopedStore";
import { cosineSimilarity } from "./cosineSimilarity";
import { recall, recallFor } from "./recall";
import { shouldRecall } from "./recallGate";

/** A unit vector whose cosine with [1, 0] is `score`. */
const scoring = (score: number) => [score, Math.sqrt(1 - score * score)];
const query = [1, 0];

describe("the recall gate", () => {
  it.each([
    ["What did I say before?", false, "5 words, even with two phrases"],
    ["I think we talked about my sister's wedding plans last week", true, "11 words with talked"],
    ["Can you tell me about the weather in Lisbon today", false, "10 words, no phrase"],
    ["Let me tell you my plan beforehand for the trip", true, "a phrase inside a longer word"],
    ["DO YOU RECALL the name of the restaurant in Porto", true, "upper case"],
    ["   remember   \n  the   name  of   that   small  red book  ", true, "8 words across runs of white space"],
    ["remember the name of that small book", false, "7 words"],
    ["", false, "nothing"],
  ])("%s → %s (%s)", (text, expected) => {
    expect(shouldRecall(text)).toBe(expected);
  });
});

describe("cosine similarity", () => {
  it.each([
    [[1, 0], [1, 0], 1],
    [[1, 0], [0, 1], 0],
    [[3, 4], [6, 8], 1],
    [[1, 0], [-1, 0], -1],
    [[], [], 0],
    [[0, 0], [1, 0], 0],
    [[1, 0], [1, 0, 0], 0],
    [[1, 0, 0], [1, 0], 0],
    [[Number.NaN, 1], [1, 1], 0],
    [[1, 1], [1, Number.POSITIVE_INFINITY], 0],
  ])("of %j and %j is %d", (a, b, expected) => {
    expect(cosineSimilarity(a, b)).toBeCloseTo(expected, 10);
  });
});

describe("recall", () => {
  let backEnd: BackEnd;
  let local: AccountScopedStore;
  beforeEach(() => {
    localStorage.clear();
    clearCipherKey();
    backEnd = browserBackEnd();
    local = accountScopedStore(backEnd.store);
  });
  afterEach(() => backEnd.close());

  async function store(id: string, text: string, vector: number[]) {
    await local.upsertEmbedding(id, text, vector);
    backEnd.clock.advance();
  }

  it("keeps the best three above 0.3, best first", async () => {
    await store("a", "scores 0.31", scoring(0.31));
    await store("b", "scores 0.29", scoring(0.29));
    await store("c", "scores 0.5", scoring(0.5));
    expect(await recall(query, 3, local)).toEqual(["scores 0.5", "scores 0.31"]);
  });

  it("takes the first k by score before the threshold", async () => {
    for (const score of [0.9, 0.8, 0.7, 0.6]) await store(`s${score}`, `scores ${score}`, scoring(score));
    expect(await recall(query, 3, local)).toEqual(["scores 0.9", "scores 0.8", "scores 0.7"]);
    expect(await recall(query, 1, local)).toEqual(["scores 0.9"]);
  });

  it("searches only the newest 200 embeddings", async () => {
    await store("oldest", "the best match, but too old", scoring(0.99));
    for (let i = 0; i < 200; i++) await store(`n${i}`, `newer ${i}`, scoring(0.4));
    const found = await recall(query, 3, local);
    expect(found).toHaveLength(3);
    expect(found).not.toContain("the best match, but too old");
  });

  it("finds nothing for an empty query, vectors of another length or empty stored vectors", async () => {
    await store("a", "short", []);
    await store("b", "longer", [1, 0, 0]);
    await store("c", "fits", scoring(0.9));
    expect(await recall([], 3, local)).toEqual([]);
    expect(await recall(query, 3, local)).toEqual(["fits"]);
  });

  it("never brings back a text that cannot be opened", async () => {
    await deriveCipherKey(jwt({ sub: "user-1" }));
    await store("sealed", "sealed under the old key", scoring(0.95));
    clearCipherKey();
    await store("plain", "plain and readable", scoring(0.5));
    expect(await recall(query, 3, local)).toEqual(["plain and readable"]);
  });
});

describe("recall for the user's words", () => {
  const question = "What did I tell you about the garden party last time?";
  const source = { newestEmbeddings: vi.fn(async () => [{ id: "a", text: "the garden party", vector: scoring(0.8), createdAt: 1 }]) };

  it("recalls behind the gate only", async () => {
    const embed = vi.fn(async () => query);
    expect(await recallFor(question, { embed, source })).toEqual(["the garden party"]);
    expect(await recallFor("What is the weather?", { embed, source })).toEqual([]);
    expect(embed).toHaveBeenCalledTimes(1);
  });

  it("goes without recall when the query's embedding does not come in time", async () => {
    vi.useFakeTimers();
    try {
      const answer = recallFor(question, { embed: () => new Promise(() => undefined), source });
      await vi.advanceTimersByTimeAsync(3_000);
      expect(await answer).toEqual([]);
    } finally {
      vi.useRealTimers();
    }
  });

  it.each([
    ["the model gives no embedding", { embed: async () => [] }],
    ["embedding fails", { embed: () => Promise.reject(new Error("worker gone")) }],
    ["the store fails", { embed: async () => query, source: { newestEmbeddings: () => Promise.reject(new Error("no db")) } }],
  ])("goes without recall when %s", async (_case, options) => {
    expect(await recallFor(question, { source, ...options })).toEqual([]);
  });
});
