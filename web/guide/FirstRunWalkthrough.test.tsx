// The first-run tour: its five steps, the ways to end it (each stores the seen flag and tells every
// reader), the keys that belong to its own buttons, and the focus it holds.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../api";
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

describe("the rings on the controls", () => {
  /** A control of the screen at a place of its own, as the header and the toolbar would draw it. */
  function control(attributes: Record<string, string>, box: { left: number; top: number; width: number; height: number }) {
    const element = document.createElement("button");
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
    element.getBoundingClientRect = () => DOMRect.fromRect({ x: box.left, y: box.top, width: box.width, height: box.height });
    document.body.append(element);
    return element;
  }
  afterEach(() => document.querySelectorAll("[data-tour], [data-testid=talk-toolbar], [data-testid=voice-pill]").forEach((element) => element.remove()));

  const ring = () => {
    const style = screen.getByTestId("walkthrough-spotlight").style;
    return [style.left, style.top, style.width, style.height].join(" ");
  };
  const goTo = (step: number) => {
    for (let at = 0; at < step; at += 1) fireEvent.click(button("Next")!);
  };

  it.each([
    ["signed in, the menu on the right", true, { left: 1150, top: 24, width: 90, height: 34 }, "Tap the dot at the top right"],
    ["signed out, the sign-in link on the left", false, { left: 30, top: 28, width: 60, height: 20 }, "Sign in at the top right"],
  ])("lands the account step on its control %s", (_, isSignedIn, box, text) => {
    if (isSignedIn) storeTokens("access", "refresh");
    control({ "data-tour": "account" }, box);
    tour();
    goTo(4);
    expect(ring()).toBe(`${box.left - 6}px ${box.top - 6}px ${box.width + 12}px ${box.height + 12}px`);
    expect(card()?.textContent).toContain(text);
  });

  it("rings the whole toolbar, and follows it when it grows", () => {
    const toolbar = control({ "data-testid": "talk-toolbar" }, { left: 400, top: 700, width: 320, height: 36 });
    tour();
    goTo(2);
    expect(ring()).toBe("394px 694px 332px 48px");
    toolbar.getBoundingClientRect = () => DOMRect.fromRect({ x: 380, y: 700, width: 360, height: 36 });
    act(() => toolbar.setAttribute("data-grown", ""));
    return vi.waitFor(() => expect(ring()).toBe("374px 694px 372px 48px"));
  });

  it("keeps the fixed shape where the control is not on the screen", () => {
    tour();
    goTo(4);
    expect(ring()).toBe(" calc(env(safe-area-inset-top, 0px) + 8px) 180px 42px");
  });
});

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
    // Signed out: the step points at "Sign in", the only control there.
    expect(card()!.textContent).toContain("Sign in at the top right");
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
