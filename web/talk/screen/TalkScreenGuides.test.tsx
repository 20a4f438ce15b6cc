// The talk screen's first-run tour and help drawer over a real session with the test fakes: when the
// tour shows, what it hides, the drawer's replay, and the session's keys while either is open.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { kWalkthroughSeenKey } from "../../guide";
import { closeTalkHarness, settle, silenceTalkLogs, talkHarness, type TalkHarness } from "../../test/talkHarness";
import { TalkScreen } from "./TalkScreen";

let h: TalkHarness;

beforeEach(async () => {
  silenceTalkLogs();
  h = await talkHarness();
});
afterEach(() => {
  cleanup();
  return closeTalkHarness(h);
});

function screenWith(onboardingActive: boolean) {
  return (
    <MemoryRouter>
      <TalkScreen isVisible onboardingActive={onboardingActive} initialIsAdmin={false} setVoiceState={vi.fn()} registerControl={vi.fn()} deps={() => h.deps} />
    </MemoryRouter>
  );
}

async function mount({ isSeen = false, onboardingActive = false } = {}) {
  if (isSeen) localStorage.setItem(kWalkthroughSeenKey, "1");
  const view = render(screenWith(onboardingActive));
  await act(() => settle());
  return view;
}

const tourTitle = () => screen.queryByRole("dialog", { name: /./ })?.querySelector("h2")?.textContent ?? null;
const isTourShown = () => screen.queryByTestId("walkthrough-card") !== null;
const button = (name: string) => screen.getByRole("button", { name });

function key(code: string, keyName: string) {
  act(() => {
    window.dispatchEvent(new KeyboardEvent("keydown", { code, key: keyName, bubbles: true, cancelable: true }));
    window.dispatchEvent(new KeyboardEvent("keyup", { code, key: keyName, bubbles: true, cancelable: true }));
  });
}

function anotherTabSets(value: string | null) {
  act(() => {
    if (value === null) localStorage.removeItem(kWalkthroughSeenKey);
    else localStorage.setItem(kWalkthroughSeenKey, value);
    window.dispatchEvent(new StorageEvent("storage", { key: kWalkthroughSeenKey, newValue: value }));
  });
}

describe("the first-run tour on the talk screen", () => {
  it("shows on a first visit in place of the form and the starters, and stays away once ended here", async () => {
    await mount();
    expect(tourTitle()).toBe("This is Quvo");
    expect(screen.queryByRole("textbox")).toBeNull();
    expect(screen.queryByText("What does AI mean for jobs where I live?")).toBeNull();
    key("Escape", "Escape");
    expect(isTourShown()).toBe(false);
    expect(screen.getByRole("textbox")).toBeTruthy();
    expect(screen.getByText("What does AI mean for jobs where I live?")).toBeTruthy();
    anotherTabSets(null);
    expect(isTourShown()).toBe(false);
  });

  it("meets a returning user only once another tab clears the flag", async () => {
    await mount({ isSeen: true });
    expect(isTourShown()).toBe(false);
    anotherTabSets("");
    expect(tourTitle()).toBe("This is Quvo");
  });

  it("waits while the first-run wizard shows", async () => {
    const view = await mount({ onboardingActive: true });
    expect(isTourShown()).toBe(false);
    view.rerender(screenWith(false));
    expect(tourTitle()).toBe("This is Quvo");
  });
});

describe("the help drawer on the talk screen", () => {
  it("opens from Help, the toolbar's last button, and its replay starts the ended tour again at step 1", async () => {
    await mount();
    fireEvent.click(button("Next"));
    fireEvent.click(button("Next"));
    expect(tourTitle()).toBe("Your controls");
    key("Escape", "Escape");
    const toolbar = [...screen.getByTestId("talk-toolbar").querySelectorAll("button")];
    expect(toolbar.at(-1)?.getAttribute("aria-label")).toBe("Help");
    fireEvent.click(toolbar.at(-1)!);
    fireEvent.click(await screen.findByRole("button", { name: "Replay tour" }));
    expect(screen.queryByRole("dialog", { name: "Quvo" })).toBeNull();
    expect(tourTitle()).toBe("This is Quvo");
    fireEvent.click(button("Skip"));
    expect(isTourShown()).toBe(false);
  });
});

describe("the session's keys under the tour and the drawer", () => {
  it("leave the microphone and push-to-talk alone while either is open, the tour's closing Space too", async () => {
    await mount();
    fireEvent.click(screen.getByTestId("talk-tap"));
    await waitFor(() => expect(h.getUserMedia).toHaveBeenCalledTimes(1));
    await act(() => settle());
    expect(button("Mute mic (M)")).toBeTruthy();

    key("KeyM", "m");
    for (let step = 0; step < 5; step += 1) key("Space", " ");
    expect(isTourShown()).toBe(false);
    expect(screen.queryByText("recording")).toBeNull();
    expect(button("Mute mic (M)")).toBeTruthy();

    fireEvent.click(button("Help"));
    await screen.findByRole("dialog", { name: "Quvo" });
    key("KeyM", "m");
    expect(button("Mute mic (M)")).toBeTruthy();
    key("Escape", "Escape");
    expect(screen.queryByRole("dialog", { name: "Quvo" })).toBeNull();

    key("KeyM", "m");
    expect(button("Unmute mic (M)")).toBeTruthy();
  });
});
