// The insights page as rendered against a scripted server: a server that could not be asked reads as
// the failure with Try again, never as "no insights" and zero counts; the cached cards stay shown.
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { configureApiBases, storeTokens } from "../../api";
import { localStore } from "../../memory";
import { freshMemory } from "../../test/freshMemory";
import { type FakeRequest, installFakeServer, jwt, reply, testBases, type FakeServer } from "../../test/fakeServer";
import InsightsPage from "./InsightsPage";
import { kInsightsCacheKey } from "./loadAnalyses";

let server: FakeServer;

const emptyAnswers = (request: FakeRequest) =>
  request.path.endsWith("/events/stats")
    ? reply({ conversations: 4, tools_used: 2 })
    : reply({ insights: [], recommendations: [], skillGaps: [], events: [] });

beforeEach(async () => {
  await freshMemory();
  configureApiBases(testBases);
  storeTokens(jwt({ sub: "user-1", exp: 4_102_444_800 }), "refresh-1");
  server = installFakeServer(emptyAnswers);
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("the insights page", () => {
  it.each([
    ["a 500", () => reply({ error: "boom" }, 500)],
    ["no server", () => Promise.reject(new TypeError("Load failed"))],
  ])("with %s and nothing cached shows the failure, not empty insights, and recovers on Try again", async (_, failure) => {
    server.answer(failure);
    render(<InsightsPage />);
    expect((await screen.findByRole("alert")).textContent).toContain("Couldn't load your insights.");
    expect(screen.queryByText("No insights yet")).toBeNull();
    expect(screen.queryByText(/0 conversations|0 documents/)).toBeNull();

    server.answer(emptyAnswers);
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(await screen.findByText("No insights yet")).toBeTruthy();
    expect(await screen.findByText(/4 conversations/)).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("keeps the cached cards when the server fails, leaves out the counts it could not give, and says the activity failed", async () => {
    const card = { id: "c-1", title: "Walk more", body: "", category: "health", priority: "high", generatedAt: "" };
    await localStore.setMeta(kInsightsCacheKey, JSON.stringify([card]));
    server.answer(() => reply({ error: "boom" }, 500));
    render(<InsightsPage />);
    await waitFor(() => expect(server.requests().some((request) => request.endsWith("/events/stats"))).toBe(true));
    await waitFor(() => expect(screen.queryByText("Loading insights...")).toBeNull());
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByText("High priority")).toBeTruthy();
    expect(screen.queryByText(/conversations?$/)).toBeNull();
    expect(screen.queryByText(/tools? used$/)).toBeNull();

    fireEvent.click(screen.getByRole("tab", { name: "Activity" }));
    expect((await screen.findByRole("alert")).textContent).toContain("Couldn't load your activity.");
    expect(screen.queryByText("No activity yet")).toBeNull();
  });
});
