// The insights data: the cached cards at once, the server's in their place once they arrive, a card
// read meanwhile staying read, and no server call while signed out.
import { act, renderHook, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { metaStore } from "../../test/metaStore";
import { kInsightsCacheKey } from "./loadAnalyses";
import { useInsights } from "./useInsights";

const fakes = vi.hoisted(() => ({
  signedIn: true,
  store: null as unknown as ReturnType<typeof import("../../test/metaStore").metaStore>,
  insights: null as null | Promise<unknown>,
  asked: [] as string[],
}));

vi.mock("../../api", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../api")>()),
  useHasAuthToken: () => fakes.signedIn,
}));
vi.mock("../../memory", () => ({
  localStore: {
    getMeta: (key: string) => fakes.store.getMeta(key),
    setMeta: (key: string, value: string) => fakes.store.setMeta(key, value),
  },
  documentsStore: { listDocuments: () => Promise.resolve([{ createdAt: Date.now() }]) },
}));
vi.mock("./insightsApi", () => ({
  fetchMember: (path: string, key: string) => {
    fakes.asked.push(path);
    if (key === "insights") return fakes.insights ?? Promise.resolve(null);
    return Promise.resolve(null);
  },
  fetchAnswer: (path: string) => {
    fakes.asked.push(path);
    return Promise.resolve({ conversations: 3, tools_used: 1 });
  },
}));

const card = (id: string, title: string) => ({ id, title, body: "", category: "c", priority: "p", generatedAt: "" });

afterEach(() => {
  fakes.signedIn = true;
  fakes.insights = null;
  fakes.asked = [];
});

describe("useInsights", () => {
  it("shows the cache, then the server's cards, keeping a card read while they were on their way", async () => {
    fakes.store = metaStore({ [kInsightsCacheKey]: JSON.stringify([card("a", "cached")]) });
    let answer!: (cards: unknown) => void;
    fakes.insights = new Promise((resolve) => (answer = resolve));
    const { result } = renderHook(() => useInsights());

    await waitFor(() => expect(result.current.analyses?.insights.map((i) => i.title)).toEqual(["cached"]));
    expect(result.current.isRefreshing).toBe(true);
    act(() => result.current.markRead("a"));
    await act(async () => answer([card("a", "fresh"), card("b", "new")]));

    expect(result.current.analyses?.insights.map((i) => [i.title, i.read])).toEqual([
      ["fresh", true],
      ["new", false],
    ]);
    expect(result.current.isRefreshing).toBe(false);
    expect(result.current.stats?.conversations).toBe(3);
    expect(result.current.documentsMonth).toBe(1);
  });

  it("asks the server nothing while signed out", async () => {
    fakes.signedIn = false;
    fakes.store = metaStore();
    const { result } = renderHook(() => useInsights());
    await waitFor(() => expect(result.current.analyses).not.toBeNull());
    expect(result.current.isRefreshing).toBe(false);
    expect(fakes.asked).toEqual([]);
  });
});
