// The dialog piece as a person uses it: the focus moves in and stays, Escape closes the top dialog
// alone and before the page's own keys, and the focus returns to the opener.
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ModalDialog } from "./ModalDialog";
import { useConfirm, type Confirm } from "./useConfirm";

afterEach(cleanup);

function Page({ onPageEscape = () => undefined, onOuterClose = () => undefined }: { onPageEscape?: () => void; onOuterClose?: () => void }) {
  const [open, setOpen] = useState<"none" | "outer" | "both">("none");
  return (
    <div
      onKeyDown={(event) => {
        if (event.key === "Escape") onPageEscape();
      }}
    >
      <button type="button">Header</button>
      <button type="button" onClick={() => setOpen("outer")}>
        Open
      </button>
      {open === "none" ? null : (
        <ModalDialog
          label="Outer"
          onClose={() => {
            onOuterClose();
            setOpen("none");
          }}
          className="box"
        >
          <input aria-label="Name" />
          <button type="button" onClick={() => setOpen("both")}>
            Inner
          </button>
          <button type="button" onClick={() => setOpen("none")}>
            Done
          </button>
        </ModalDialog>
      )}
      {open === "both" ? (
        <ModalDialog label="Inner dialog" onClose={() => setOpen("outer")} className="box">
          <button type="button">Only</button>
        </ModalDialog>
      ) : null}
    </div>
  );
}

const tab = (shiftKey = false) => fireEvent.keyDown(document.activeElement ?? document.body, { key: "Tab", code: "Tab", shiftKey });
// WebKitGTK's Shift+Tab: the key is GTK's ISO_Left_Tab, which the engine leaves unnamed.
const gtkShiftTab = () => fireEvent.keyDown(document.activeElement ?? document.body, { key: "Unidentified", code: "Tab", shiftKey: true });
const escape = () => fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });

describe("the dialog piece", () => {
  it("takes the focus in, keeps Tab and Shift+Tab inside, and hands the focus back on Escape", () => {
    const onPageEscape = vi.fn();
    render(<Page onPageEscape={onPageEscape} />);
    const opener = screen.getByRole("button", { name: "Open" });
    opener.focus();
    fireEvent.click(opener);
    const dialog = screen.getByRole("dialog", { name: "Outer" });
    expect(dialog.getAttribute("aria-modal")).toBe("true");
    expect(document.activeElement).toBe(within(dialog).getByRole("textbox", { name: "Name" }));
    tab(true);
    expect(document.activeElement).toBe(within(dialog).getByRole("button", { name: "Done" }));
    tab();
    expect(document.activeElement).toBe(within(dialog).getByRole("textbox", { name: "Name" }));
    gtkShiftTab();
    expect(document.activeElement).toBe(within(dialog).getByRole("button", { name: "Done" }));
    tab();
    // Focus that got out some other way comes back in with the next Tab.
    screen.getByRole("button", { name: "Header" }).focus();
    tab();
    expect(dialog.contains(document.activeElement)).toBe(true);
    escape();
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(opener);
    expect(onPageEscape).not.toHaveBeenCalled();
  });

  it("closes the top dialog alone on Escape and gives the focus back to the control that opened it", () => {
    const onOuterClose = vi.fn();
    render(<Page onOuterClose={onOuterClose} />);
    fireEvent.click(screen.getByRole("button", { name: "Open" }));
    const inner = screen.getByRole("button", { name: "Inner" });
    inner.focus();
    fireEvent.click(inner);
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Only" }));
    tab();
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Only" }));
    escape();
    expect(screen.queryByRole("dialog", { name: "Inner dialog" })).toBeNull();
    expect(screen.getByRole("dialog", { name: "Outer" })).toBeTruthy();
    expect(onOuterClose).not.toHaveBeenCalled();
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Inner" }));
  });

  it("closes on a click outside the box, not inside it, unless told not to", () => {
    const onClose = vi.fn();
    const { rerender } = render(
      <ModalDialog label="Box" onClose={onClose} className="box">
        <p>Text</p>
      </ModalDialog>,
    );
    fireEvent.click(screen.getByText("Text"));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("dialog").parentElement!);
    expect(onClose).toHaveBeenCalledTimes(1);
    rerender(
      <ModalDialog label="Box" onClose={onClose} className="box" closesOnOutside={false}>
        <p>Text</p>
      </ModalDialog>,
    );
    fireEvent.click(screen.getByRole("dialog").parentElement!);
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});

describe("questions and notices in the page", () => {
  let confirm: Confirm | undefined;
  function Asker() {
    confirm = useConfirm();
    return <>{confirm.dialog}</>;
  }

  it.each([
    ["OK", true],
    ["Cancel", false],
  ])("a question answered with %s resolves %s", async (button, answer) => {
    render(<Asker />);
    let result: Promise<boolean> | undefined;
    act(() => {
      result = confirm!.ask("Delete this deck and its progress?");
    });
    fireEvent.click(within(screen.getByRole("alertdialog", { name: "Delete this deck and its progress?" })).getByRole("button", { name: button }));
    await expect(result).resolves.toBe(answer);
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it("counts Escape, a second question and leaving the page as cancelling", async () => {
    const { unmount } = render(<Asker />);
    let first: Promise<boolean> | undefined;
    let second: Promise<boolean> | undefined;
    act(() => {
      first = confirm!.ask("First?");
    });
    act(() => {
      second = confirm!.ask("Second?");
    });
    await expect(first).resolves.toBe(false);
    expect(screen.getByRole("alertdialog", { name: "Second?" })).toBeTruthy();
    escape();
    await expect(second).resolves.toBe(false);
    let third: Promise<boolean> | undefined;
    act(() => {
      third = confirm!.ask("Third?");
    });
    unmount();
    await expect(third).resolves.toBe(false);
  });

  it("shows a notice with OK alone", async () => {
    render(<Asker />);
    let shown: Promise<void> | undefined;
    act(() => {
      shown = confirm!.tell("Select an ad account first.");
    });
    const notice = screen.getByRole("alertdialog", { name: "Select an ad account first." });
    expect(within(notice).getAllByRole("button").map((button) => button.textContent)).toEqual(["OK"]);
    fireEvent.click(within(notice).getByRole("button", { name: "OK" }));
    await expect(shown).resolves.toBeUndefined();
  });
});
