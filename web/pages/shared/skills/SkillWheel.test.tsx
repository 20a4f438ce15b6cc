// The wheel on the page: choosing skills and categories, the labels that appear and the caption.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { SkillWheel } from "./SkillWheel";

afterEach(cleanup);

function wheel(props: Partial<Parameters<typeof SkillWheel>[0]> = {}) {
  const onSkillClick = vi.fn();
  const onBackgroundClick = vi.fn();
  const view = render(
    <SkillWheel userSkillNames={new Set(["strength"])} onSkillClick={onSkillClick} onBackgroundClick={onBackgroundClick} {...props} />,
  );
  const labels = () => [...view.container.querySelectorAll("svg text")].map((node) => node.textContent);
  return { onSkillClick, onBackgroundClick, labels, view };
}

describe("SkillWheel", () => {
  it("reports the chosen skill with its category", () => {
    const { onSkillClick } = wheel();
    fireEvent.click(screen.getAllByRole("button", { name: "Writing" })[1]!);
    expect(onSkillClick).toHaveBeenCalledWith("Writing", "Linguistic");
  });

  it("narrows to a chosen category with labels, and back again from the centre", () => {
    const { onBackgroundClick, labels, view } = wheel();
    expect(labels()).toEqual(["Skills"]);
    fireEvent.click(screen.getByRole("button", { name: "Social" }));
    expect(onBackgroundClick).toHaveBeenCalledTimes(1);
    expect(view.container.querySelectorAll("path[aria-label]")).toHaveLength(20 + 22);
    expect(labels()).toContain("Public Speaking");
    expect(labels().slice(-2)).toEqual(["Social", "tap to reset"]);
    fireEvent.click(screen.getAllByRole("button", { name: "tap to reset" })[0]!);
    expect(labels()).toEqual(["Skills"]);
    expect(view.container.querySelectorAll("path[aria-label]")).toHaveLength(20 + 287);
  });

  it("captions the skill or category under the pointer", () => {
    const { labels } = wheel();
    fireEvent.mouseEnter(screen.getByRole("button", { name: "Strength" }));
    expect(labels()).toContain("Strength (in profile)");
    fireEvent.mouseLeave(screen.getByRole("button", { name: "Strength" }));
    fireEvent.mouseEnter(screen.getByRole("button", { name: "Agility" }));
    expect(labels()).toContain("Tap to explore: Agility");
    fireEvent.mouseLeave(screen.getByRole("button", { name: "Agility" }));
    fireEvent.mouseEnter(screen.getByRole("button", { name: "Entertainment & Recreation" }));
    expect(labels()).toContain("Entertainment & Recreation (7 skills)");
  });

  it("lights owned skills only, so a custom skill shows nowhere", () => {
    const { view } = wheel({ userSkillNames: new Set(["resilience", "my own craft"]) });
    const owned = [...view.container.querySelectorAll("path[data-owned]")].map((node) => node.getAttribute("aria-label"));
    expect(owned).toEqual(["Resilience", "Resilience"]);
  });

  it("shows the legend only when asked, and it toggles the category", () => {
    const { view } = wheel();
    expect(view.container.querySelectorAll("div button")).toHaveLength(0);
    cleanup();
    const shown = wheel({ showLegend: true });
    const legend = [...shown.view.container.querySelectorAll("div > div > button")];
    expect(legend).toHaveLength(20);
    fireEvent.click(legend[4]!);
    expect(shown.labels()).toContain("Teamwork");
  });
});
