// The frame's access check: staff see the frame, others leave without it, and an unreachable server
// is retried after 500, 1,000, 2,000 and 4,000 ms before "Retry" is offered.
import { act, cleanup, render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearTokens, storeTokens } from "../../api";
import { installFakeServer, reply } from "../../test/fakeServer";
import AdminFrame from "./AdminFrame";

function open() {
  const router = createMemoryRouter(
    [
      { path: "/admin", element: <AdminFrame />, children: [{ index: true, element: <p>overview page</p> }] },
      { path: "/talk", element: <p>talk page</p> },
      { path: "/signin", element: <p>sign-in page</p> },
    ],
    { initialEntries: ["/admin"] },
  );
  render(<RouterProvider router={router} />);
  return router;
}

/** Answers the statistics call with the statuses in turn; null is a request that fails. */
function serveStatuses(statuses: (number | null)[]) {
  let call = 0;
  return installFakeServer(() => {
    const status = statuses[Math.min(call, statuses.length - 1)] ?? null;
    call += 1;
    if (status === null) throw new TypeError("Failed to fetch");
    return reply(status === 200 ? { users_total: 1 } : { error: "refused" }, status);
  });
}

const advance = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

beforeEach(() => {
  vi.useFakeTimers();
  storeTokens("access-token", "refresh-token");
});
afterEach(() => {
  cleanup();
  clearTokens();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("the admin frame's access check", () => {
  it("shows the frame with its navigation and child page once the server confirms staff", async () => {
    const server = serveStatuses([200]);
    open();
    expect(screen.getByText("Verifying access…")).toBeTruthy();
    await advance(0);
    expect(screen.getByText("overview page")).toBeTruthy();
    expect(screen.getByRole("link", { name: "Overview" }).getAttribute("aria-current")).toBe("page");
    // No administration page shows missions, so the navigation offers none.
    expect(screen.queryByRole("link", { name: "Missions" })).toBeNull();
    expect(server.requests()).toEqual(["GET /admin/stats"]);
  });

  it.each([
    [401, "/signin", "sign-in page"],
    [403, "/talk", "talk page"],
  ])("leaves on %i for %s without showing the frame", async (status, path, page) => {
    serveStatuses([status]);
    const router = open();
    await advance(0);
    expect(router.state.location.pathname).toBe(path);
    expect(screen.getByText(page)).toBeTruthy();
    expect(screen.queryByRole("navigation")).toBeNull();
  });

  it("goes to sign-in without asking the server when no token is kept", async () => {
    clearTokens();
    const server = serveStatuses([200]);
    const router = open();
    await advance(0);
    expect(router.state.location.pathname).toBe("/signin");
    expect(server.requests()).toEqual([]);
  });

  it("retries failures and shows the frame about 3.5 seconds after opening", async () => {
    const server = serveStatuses([null, 500, null, 200]);
    open();
    await advance(3499);
    expect(screen.queryByText("overview page")).toBeNull();
    expect(server.requests()).toHaveLength(3);
    await advance(1);
    expect(screen.getByText("overview page")).toBeTruthy();
    expect(server.requests()).toHaveLength(4);
  });

  it("offers Retry after the fourth retry fails", async () => {
    const server = serveStatuses([null, 502, null, 503, null]);
    open();
    await advance(7499);
    expect(screen.queryByText("Retry")).toBeNull();
    await advance(1);
    expect(screen.getByText("Couldn't reach the server to verify admin access.")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Retry" })).toBeTruthy();
    expect(server.requests()).toHaveLength(5);
  });
});
