// The empty state and the tabs under a page's title.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { EmptyState } from "./EmptyState";
import { PageTabs } from "./PageTabs";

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
