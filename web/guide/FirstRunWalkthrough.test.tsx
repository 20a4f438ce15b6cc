// The first-run tour: its five steps, the ways to end it (each stores the seen flag and tells every
// reader), the keys that belong to its own buttons, and the focus it holds.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { FirstRunWalkthrough } from "./FirstRunWalkthrough";
import { kWalkthroughSeenKey } from "./walkthroughSeen";

const kTitles = ["This is Quvo", "Wake her up", "Your controls", "Keyboard shortcuts", "Your account"];

let storageEvents: StorageEvent[];
const onStorage = (event: Event) => storageEvents.push(event as StorageEvent);

beforeEach(() => {
  localStorage.clear();
  storageEvents = [];
  window.addEventListener("storage", onStorage);
});
afterEach(() => {
  cleanup();
  window.removeEventListener("storage", onStorage);
  vi.restoreAllMocks();
});

function tour() {
  const onDone = vi.fn();
  render(<FirstRunWalkthrough onDone={onDone} />);
  return onDone;
}

const card = () => screen.queryByRole("dialog");
const title = () => card()?.querySelector("h2")?.textContent ?? null;
const button = (name: string) => screen.queryByRole("button", { name });

function pressCode(code: string, key: string, target: Element = document.body) {
  const event = new KeyboardEvent("keydown", { code, key, bubbles: true, cancelable: true });
  act(() => {
    target.dispatchEvent(event);
  });
  return event;
}

type Way = readonly [string, () => void];
const click = (name: string) => () => fireEvent.click(button(name)!);
const enter = () => pressCode("Enter", "Enter");
const space = () => pressCode("Space", " ");
const escape = () => pressCode("Escape", "Escape");

describe("the first-run tour", () => {
  it("walks the five steps in order with Next, the last one offering Go and no Skip", () => {
    tour();
    const seen: string[] = [];
    for (let step = 0; step < 4; step += 1) {
      seen.push(title()!);
      expect(button("Skip")).not.toBeNull();
      click("Next")();
    }
    seen.push(title()!);
    expect(seen).toEqual(kTitles);
    expect(button("Next")).toBeNull();
    expect(button("Skip")).toBeNull();
    expect(button("Go")).not.toBeNull();
    expect(card()!.textContent).toContain("Tap the dot at the top right");
  });

  it.each<readonly [string, readonly Way[]]>([
    ["Next four times and Go", [...Array<Way>(4).fill(["Next", click("Next")]), ["Go", click("Go")]]],
    ["Enter and Space", [["Enter", enter], ["Space", space], ["Enter", enter], ["Space", space], ["Enter", enter]]],
    ["Escape on step 3", [["Next", click("Next")], ["Next", click("Next")], ["Escape", escape]]],
    ["Skip on step 3", [["Next", click("Next")], ["Next", click("Next")], ["Skip", click("Skip")]]],
  ])("ends after %s, storing the flag and telling every reader once", (_, ways) => {
    const onDone = tour();
    ways.forEach(([, way], index) => {
      expect(onDone).not.toHaveBeenCalled();
      expect(localStorage.getItem(kWalkthroughSeenKey)).toBeNull();
      if (index < ways.length - 1) expect(title()).toBe(kTitles[index]);
      way();
    });
    expect(onDone).toHaveBeenCalledTimes(1);
    expect(localStorage.getItem(kWalkthroughSeenKey)).toBe("1");
    expect(storageEvents.map((event) => event.key)).toEqual([kWalkthroughSeenKey]);
  });

  it("takes Enter and Space by their code, cancelling their default, and leaves them to a focused button of its own", () => {
    const under = document.createElement("button");
    document.body.append(under);
    tour();
    expect(pressCode("Space", " ").defaultPrevented).toBe(true);
    expect(title()).toBe(kTitles[1]);
    // A key reported by its character alone, without the code, is not the tour's.
    expect(pressCode("", "Enter").defaultPrevented).toBe(false);
    expect(title()).toBe(kTitles[1]);
    const skip = button("Skip")!;
    expect(pressCode("Enter", "Enter", skip).defaultPrevented).toBe(false);
    expect(title()).toBe(kTitles[1]);
    // A button the tour covers would be pressed by the key's default: the tour takes the key.
    expect(pressCode("Space", " ", under).defaultPrevented).toBe(true);
    expect(title()).toBe(kTitles[2]);
    under.remove();
  });

  it("still ends, and calls back, when the flag cannot be stored", () => {
    vi.spyOn(localStorage, "setItem").mockImplementation(() => {
      throw new DOMException("refused", "SecurityError");
    });
    const onDone = tour();
    escape();
    expect(onDone).toHaveBeenCalledTimes(1);
    expect(localStorage.getItem(kWalkthroughSeenKey)).toBeNull();
  });

  it("holds the focus in its card while it shows and gives it back when it ends", () => {
    const before = document.createElement("button");
    document.body.append(before);
    before.focus();
    const onDone = vi.fn();
    const view = render(<FirstRunWalkthrough onDone={onDone} />);
    expect(screen.getByRole("dialog", { name: "This is Quvo" }).getAttribute("aria-modal")).toBe("true");
    expect(document.activeElement).toBe(screen.getByTestId("walkthrough-card"));
    button("Next")!.focus();
    fireEvent.keyDown(button("Next")!, { key: "Tab" });
    expect(document.activeElement).toBe(button("Skip"));
    fireEvent.keyDown(button("Skip")!, { key: "Tab", shiftKey: true });
    expect(document.activeElement).toBe(button("Next"));
    view.unmount();
    expect(document.activeElement).toBe(before);
    before.remove();
  });
});
