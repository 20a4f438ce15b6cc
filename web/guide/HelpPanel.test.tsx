// The help drawer: its texts, the three ways to close it, the replay of the tour, the support link,
// and the focus it takes and gives back.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import HelpPanel from "./HelpPanel";

afterEach(cleanup);

function drawer() {
  const calls: string[] = [];
  const onClose = vi.fn(() => calls.push("close"));
  const onReplayWalkthrough = vi.fn(() => calls.push("replay"));
  const router = createMemoryRouter(
    [{ path: "*", element: <HelpPanel onClose={onClose} onReplayWalkthrough={onReplayWalkthrough} /> }],
    { initialEntries: ["/talk"] },
  );
  render(<RouterProvider router={router} />);
  return { calls, onClose, where: () => router.state.location.pathname };
}

const panel = () => screen.getByRole("dialog", { name: "Quvo" });

describe("the help drawer", () => {
  it("tells what she does and lists her keys", () => {
    drawer();
    const text = panel().textContent;
    expect(text).toContain("An AI companion who listens, remembers, and lives inside 10,000 particles of light.");
    for (const title of ["She hears you", "She remembers everything", "She acts on the world", "She takes any form"]) {
      expect(screen.getByRole("heading", { name: title })).toBeTruthy();
    }
    const keys = [...panel().querySelectorAll("li")].map((item) => item.textContent);
    expect(keys).toEqual(["SpacePush-to-talk", "MMute mic", "EscInterrupt"]);
  });

  it.each([
    ["the close button", () => fireEvent.click(screen.getByRole("button", { name: "Close" }))],
    ["the backdrop", () => fireEvent.click(screen.getByTestId("help-backdrop"))],
    ["Escape", () => fireEvent.keyDown(window, { key: "Escape" })],
  ])("closes by %s, and not by a click inside", (_, close) => {
    const { onClose } = drawer();
    fireEvent.click(panel());
    expect(onClose).not.toHaveBeenCalled();
    close();
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("closes first and then asks for the tour on Replay tour", () => {
    const { calls } = drawer();
    fireEvent.click(screen.getByRole("button", { name: "Replay tour" }));
    expect(calls).toEqual(["close", "replay"]);
  });

  it("goes to the support page and closes on Support", () => {
    const { onClose, where } = drawer();
    fireEvent.click(screen.getByRole("link", { name: "Support" }));
    expect(where()).toBe("/support");
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("takes the focus to its close button, wraps Tab at its ends, and gives the focus back when it goes", () => {
    const opener = document.createElement("button");
    document.body.append(opener);
    opener.focus();
    drawer();
    const close = screen.getByRole("button", { name: "Close" });
    const support = screen.getByRole("link", { name: "Support" });
    expect(document.activeElement).toBe(close);
    fireEvent.keyDown(close, { key: "Tab", shiftKey: true });
    expect(document.activeElement).toBe(support);
    fireEvent.keyDown(support, { key: "Tab" });
    expect(document.activeElement).toBe(close);
    cleanup();
    expect(document.activeElement).toBe(opener);
    opener.remove();
  });
});
