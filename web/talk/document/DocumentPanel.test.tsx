// The document panel: "Saving…" until the server's id, then the way to it; Markdown without raw HTML,
// and links that open outside the page.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { DocumentPanel } from "./DocumentPanel";
import type { DocumentPanel as DocumentPanelState } from "../session";

let bridge: FakeBridge;
beforeEach(() => {
  bridge = installFakeBridge();
  bridge.handle("plugin:opener|open_url", () => null);
});
afterEach(() => {
  cleanup();
  bridge.uninstall();
});

const written: DocumentPanelState = {
  isOpen: true,
  title: "Quarterly memo",
  type: "memo",
  text: "# Results\n\nSee [the report](https://example.com/report) or [this](javascript:alert(1)).\n\n<img src=x onerror=\"window.__hit=1\"><script>window.__hit=2</script>\n\n- one\n- two",
  savedId: null,
};

function panel(document: DocumentPanelState, onClose = vi.fn()) {
  return (
    <MemoryRouter>
      <DocumentPanel document={document} onClose={onClose} />
    </MemoryRouter>
  );
}

// The panel's Markdown renderer is a lazy chunk, and its first load can take many seconds on a busy
// machine. Loaded here first, it is ready when the panel asks for it, so a test waits on the chunk
// itself rather than on a guess at how long it takes; the bound only ends a load that hangs.
const kChunkLoadBoundMs = 120_000;
beforeAll(async () => {
  await import("../../markdown/Markdown");
}, kChunkLoadBoundMs);

describe("the document panel", () => {
  it("shows Saving… until the id is known, then links to the document and closes on the way", async () => {
    const onClose = vi.fn();
    const view = render(panel(written, onClose));
    expect(screen.getByText("Saving…")).toBeTruthy();
    expect(screen.queryByText("View in Documents")).toBeNull();
    view.rerender(panel({ ...written, savedId: "42" }, onClose));
    const link = screen.getByRole("link", { name: "View in Documents" });
    expect(link.getAttribute("href")).toBe("/documents/42");
    fireEvent.click(link);
    expect(onClose).toHaveBeenCalled();
  });

  it("renders the Markdown without its raw HTML", async () => {
    const { container } = render(panel(written));
    await screen.findByRole("heading", { name: "Results" });
    expect(container.querySelector("img")).toBeNull();
    expect(container.querySelector("script")).toBeNull();
    expect(container.textContent).not.toContain("onerror");
    expect(container.querySelectorAll("li")).toHaveLength(2);
  });

  it("opens a web link with the shell's opener and never follows a script address", async () => {
    render(panel(written));
    fireEvent.click(await screen.findByRole("link", { name: "the report" }));
    const open = screen.queryByText("this");
    if (open) fireEvent.click(open);
    expect(bridge.calls.filter((call) => call.cmd === "plugin:opener|open_url").map((call) => call.args)).toEqual([
      { url: "https://example.com/report" },
    ]);
    expect(window.location.href).not.toContain("example.com");
  });

  it("closes on a click outside the document, not inside it", () => {
    const onClose = vi.fn();
    render(panel(written, onClose));
    fireEvent.click(screen.getByRole("dialog", { name: "Quarterly memo" }));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("dialog", { name: "Quarterly memo" }).parentElement!);
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
