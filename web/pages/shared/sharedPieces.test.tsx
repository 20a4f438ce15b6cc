// The pieces pages share: the empty state, the tabs, and reloading by timer or by button.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { EmptyState } from "./EmptyState";
import { PageTabs } from "./PageTabs";
import { ReloadButton } from "./ReloadButton";
import { reloadPage } from "./reloadPage";
import { ReloadTimer } from "./ReloadTimer";

vi.mock("./reloadPage", () => ({ reloadPage: vi.fn() }));

beforeEach(() => {
  vi.mocked(reloadPage).mockClear();
  localStorage.clear();
});
afterEach(cleanup);

describe("EmptyState", () => {
  it.each([
    ["the title alone", {}, ["No documents yet"], 0],
    ["a description without a button", { description: "Ask Quvo." }, ["No documents yet", "Ask Quvo."], 0],
    ["a button for its action", { action: { label: "New", onClick: () => undefined } }, ["No documents yet"], 1],
  ])("shows %s", (_case, props, texts, buttons) => {
    const { container } = render(<EmptyState title="No documents yet" {...props} />);
    expect([...container.querySelectorAll("h2, p")].map((node) => node.textContent)).toEqual(texts);
    expect(screen.queryAllByRole("button")).toHaveLength(buttons);
  });

  it("calls the action when its button is pressed", () => {
    const onClick = vi.fn();
    render(<EmptyState title="Empty" action={{ label: "Start", onClick }} />);
    fireEvent.click(screen.getByRole("button", { name: "Start" }));
    expect(onClick).toHaveBeenCalledTimes(1);
  });
});

describe("PageTabs", () => {
  const tabs = [
    { id: "all", label: "All" },
    { id: "notes", label: "Notes" },
  ];

  it("marks the active tab and reports every press, the active tab's included", () => {
    const onChange = vi.fn();
    render(<PageTabs tabs={tabs} active="notes" onChange={onChange} />);
    expect(screen.getByRole("tab", { name: "Notes" }).getAttribute("aria-selected")).toBe("true");
    expect(screen.getByRole("tab", { name: "All" }).getAttribute("aria-selected")).toBe("false");
    fireEvent.click(screen.getByRole("tab", { name: "Notes" }));
    fireEvent.click(screen.getByRole("tab", { name: "All" }));
    expect(onChange.mock.calls).toEqual([["notes"], ["all"]]);
  });
});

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
