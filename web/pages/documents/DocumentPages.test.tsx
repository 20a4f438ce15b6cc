// The document pages as rendered: a meeting's transcript, the detail's refusals and the address's id encoded on its way to the server.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { configureApiBases, storeTokens } from "../../api";
import { type FakeServer, installFakeServer, jwt, reply } from "../../test/fakeServer";
import { deriveCipherKey, documentsStore } from "../../memory";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { freshMemory } from "../../test/freshMemory";
import DocumentPage from "./DocumentPage";
import DocumentsPage from "./DocumentsPage";
import { TRANSCRIPT_SEPARATOR } from "./transcript";

const token = jwt({ sub: "user-1", exp: 4_102_444_800 });
let server: FakeServer;
let bridge: FakeBridge | undefined;

beforeEach(async () => {
  await freshMemory();
  configureApiBases({ main: "https://main.test", second: "https://second.test" });
  storeTokens(token, "refresh-1");
  await deriveCipherKey(token);
  server = installFakeServer(() => reply({ error: "Document not found" }, 404));
});
afterEach(() => {
  cleanup();
  bridge?.uninstall();
  bridge = undefined;
  vi.unstubAllGlobals();
});

function openDetail(id: string) {
  const router = createMemoryRouter(
    [
      { path: "/documents/:id", element: <DocumentPage /> },
      { path: "/documents", element: <p>list</p> },
    ],
    { initialEntries: [`/documents/${encodeURIComponent(id)}`] },
  );
  render(<RouterProvider router={router} />);
}

function openList() {
  const router = createMemoryRouter([{ path: "/documents", element: <DocumentsPage /> }], { initialEntries: ["/documents"] });
  render(<RouterProvider router={router} />);
}

describe("the documents list", () => {
  it.each([
    ["a 500", () => reply({ error: "boom" }, 500), "Could not load documents. (HTTP 500)"],
    ["no server", () => Promise.reject(new TypeError("Load failed")), "Could not load documents. (Load failed)"],
  ])("with %s and nothing on the device shows the failure, not an empty list, and recovers on Try again", async (_, failure, message) => {
    server.answer(failure);
    openList();
    expect((await screen.findByRole("alert")).textContent).toContain(message);
    expect(screen.queryByText("No documents yet")).toBeNull();
    expect(screen.queryByText("0 documents")).toBeNull();
    server.answer(() => reply([]));
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(await screen.findByText("No documents yet")).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("calls a list that never answers failed once the page's time limit has passed", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    try {
      server.answer(() => new Promise<Response>(() => undefined));
      openList();
      await waitFor(() => expect(server.requests().some((request) => request.startsWith("GET /documents"))).toBe(true));
      expect(screen.queryByRole("alert")).toBeNull();
      await act(() => vi.advanceTimersByTimeAsync(10_000));
      expect((await screen.findByRole("alert")).textContent).toContain("Could not load documents.");
      expect(screen.queryByText("No documents yet")).toBeNull();
    } finally {
      vi.useRealTimers();
    }
  });

  it("keeps the device's documents shown when the server's list is refused", async () => {
    await documentsStore.saveDocument({ id: "doc-1", title: "Kept here", docType: "report", content: "# Kept" });
    server.answer(() => reply({ error: "boom" }, 500));
    openList();
    expect(await screen.findByText("Kept here")).toBeTruthy();
    await waitFor(() => expect(server.requests().some((request) => request.startsWith("GET /documents"))).toBe(true));
    expect(screen.queryByRole("alert")).toBeNull();
  });
});

describe("the document page", () => {
  it("asks the server for an id from the address encoded, and says a 404 is not found", async () => {
    openDetail("a/../../users?x=1");
    expect(await screen.findByText("Document not found.")).toBeTruthy();
    expect(server.requests()).toContain("GET /documents/a%2F..%2F..%2Fusers%3Fx%3D1");
  });

  it("says only \"Not found.\" for any other failure", async () => {
    server.answer(() => reply({ error: "boom" }, 500));
    openDetail("srv-doc-1");
    expect(await screen.findByText("Not found.")).toBeTruthy();
    expect(screen.getByRole("link", { name: "Back to documents" })).toBeTruthy();
  });

  it("shows a meeting's notes and folds its transcript with the counted words and minutes", async () => {
    server.answer(() =>
      reply({
        id: "srv-meet-1",
        title: "Weekly sync",
        doc_type: "meeting",
        content: `## Decisions\n\n- Ship Friday${TRANSCRIPT_SEPARATOR}You: shall we ship\nThem: yes Friday`,
        created_at: "2026-03-09T09:00:00.000Z",
        metadata: { duration_s: 150 },
      }),
    );
    openDetail("srv-meet-1");
    expect(await screen.findByRole("heading", { name: "Weekly sync" })).toBeTruthy();
    expect(screen.getByText("Ship Friday")).toBeTruthy();
    expect(screen.getByText("Full Transcript")).toBeTruthy();
    expect(screen.getByText("7 words")).toBeTruthy();
    expect(screen.getByText("3 min")).toBeTruthy();
  });

  it("shows a meeting without a separator whole, with no transcript section", async () => {
    const id = await documentsStore.saveDocument({ title: "Quick call", docType: "meeting", content: "Only **notes** here" });
    openDetail(id);
    expect(await screen.findByText("notes")).toBeTruthy();
    expect(screen.queryByText("Full Transcript")).toBeNull();
    expect(server.requests()).toEqual([]);
  });

  it("opens a document's web link through the opener and shows its relative one as text", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => null);
    server.answer(() =>
      reply({ id: "srv-doc-2", title: "Plan", doc_type: "note", content: "[Sign in](/auth/callback?token=x) or [read](https://example.com/r)" }),
    );
    openDetail("srv-doc-2");
    expect(fireEvent.click(await screen.findByRole("link", { name: "read" }))).toBe(false);
    await waitFor(() => expect(bridge?.calls).toContainEqual({ cmd: "plugin:opener|open_url", args: { url: "https://example.com/r" } }));
    expect(screen.getByText("Sign in").closest("a")).toBeNull();
  });
});
