// The microphone screen in the desktop app and in a browser, each with its own way out.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { MicrophoneScreen } from "./MicrophoneScreen";

afterEach(cleanup);

function shown(nativeDenied: boolean) {
  const handlers = { onOpenSettings: vi.fn(), onTryAgain: vi.fn(), onTypeInstead: vi.fn() };
  render(<MicrophoneScreen nativeDenied={nativeDenied} {...handlers} />);
  const buttons = screen.getAllByRole("button").map((element) => element.textContent);
  return { handlers, buttons, text: screen.getByRole("alert").textContent };
}

describe("the microphone screen", () => {
  it("in the desktop app points to the system's settings, tries the permission again or types instead", () => {
    const { handlers, buttons, text } = shown(true);
    expect(text).toContain("Microphone access was denied. Open System Settings to grant Quvo microphone access.");
    expect(buttons).toEqual(["Open Microphone Settings", "Try again", "Type to Quvo instead"]);
    fireEvent.click(screen.getByText("Open Microphone Settings"));
    fireEvent.click(screen.getByText("Try again"));
    fireEvent.click(screen.getByText("Type to Quvo instead"));
    expect(handlers.onOpenSettings).toHaveBeenCalledOnce();
    expect(handlers.onTryAgain).toHaveBeenCalledOnce();
    expect(handlers.onTypeInstead).toHaveBeenCalledOnce();
  });

  it("in a browser explains its permission on two lines and offers typing instead", () => {
    const { handlers, buttons } = shown(false);
    const lines = screen.getByText(/Microphone access is required\./).innerHTML.split("<br>");
    expect(lines).toEqual([
      "Microphone access is required.",
      "Click the camera icon in your browser's address bar and allow microphone access, then try again.",
    ]);
    expect(buttons).toEqual(["Try again", "Type to Quvo instead"]);
    fireEvent.click(screen.getByText("Type to Quvo instead"));
    expect(handlers.onTypeInstead).toHaveBeenCalledOnce();
  });
});
