// Reloading the page by timer or by button.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ReloadButton } from "./ReloadButton";
import { reloadPage } from "./reloadPage";
import { ReloadTimer } from "./ReloadTimer";

vi.mock("./reloadPage", () => ({ reloadPage: vi.fn() }));

beforeEach(() => {
  vi.mocked(reloadPage).mockClear();
  localStorage.clear();
});
afterEach(cleanup);

describe("ReloadTimer", () => {
  let visibility: DocumentVisibilityState = "visible";
  const setVisibility = (state: DocumentVisibilityState) => {
    visibility = state;
    act(() => {
      document.dispatchEvent(new Event("visibilitychange"));
    });
  };

  beforeEach(() => {
    vi.useFakeTimers();
    visibility = "visible";
    vi.spyOn(document, "visibilityState", "get").mockImplementation(() => visibility);
  });
  afterEach(() => vi.useRealTimers());

  it.each([
    [undefined, 30_000],
    [10_000, 10_000],
  ])("with ms %s reloads every %d ms until unmounted", (ms, period) => {
    const { unmount } = render(<ReloadTimer {...(ms === undefined ? {} : { ms })} />);
    vi.advanceTimersByTime(period - 1);
    expect(reloadPage).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(reloadPage).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(period);
    expect(reloadPage).toHaveBeenCalledTimes(2);
    unmount();
    vi.advanceTimersByTime(period * 3);
    expect(reloadPage).toHaveBeenCalledTimes(2);
  });

  it("waits while the page is hidden and reloads once it is visible again", () => {
    render(<ReloadTimer ms={30_000} />);
    setVisibility("hidden");
    vi.advanceTimersByTime(90_000);
    expect(reloadPage).not.toHaveBeenCalled();
    setVisibility("visible");
    expect(reloadPage).toHaveBeenCalledTimes(1);
  });

  it("does not reload on becoming visible when no reload fell due", () => {
    const { unmount } = render(<ReloadTimer ms={30_000} />);
    setVisibility("hidden");
    vi.advanceTimersByTime(10_000);
    setVisibility("visible");
    expect(reloadPage).not.toHaveBeenCalled();
    setVisibility("hidden");
    vi.advanceTimersByTime(30_000);
    unmount();
    setVisibility("visible");
    expect(reloadPage).not.toHaveBeenCalled();
  });
});

describe("ReloadButton", () => {
  it.each([
    ["en", "Refresh", "refreshing..."],
    ["ja", "更新", "更新中..."],
  ])("in %s reloads at once and shows its working text disabled", (locale, label, working) => {
    localStorage.setItem("quvo_locale", locale);
    render(<ReloadButton />);
    fireEvent.click(screen.getByRole("button", { name: label }));
    expect(reloadPage).toHaveBeenCalledTimes(1);
    const button = screen.getByRole("button", { name: working });
    expect(button.hasAttribute("disabled")).toBe(true);
    fireEvent.click(button);
    expect(reloadPage).toHaveBeenCalledTimes(1);
  });
});
