// The voice state's partial updates, its primary action, and its harmless defaults outside a provider.
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it, vi } from "vitest";
import { useVoiceState, VoiceStateProvider } from "./VoiceStateContext";

const insideProvider = ({ children }: { children: ReactNode }) => <VoiceStateProvider>{children}</VoiceStateProvider>;

describe("voice state", () => {
  it("copies only the members an update carries", () => {
    const { result } = renderHook(() => useVoiceState(), { wrapper: insideProvider });
    act(() => result.current.setVoiceState({ vs: "listening", transcript: "hello" }));
    act(() => result.current.setVoiceState({ amplitude: 0.4, transcript: undefined }));
    expect(result.current).toMatchObject({ vs: "listening", amplitude: 0.4, transcript: "hello", lastResponse: "" });
  });

  it("runs the latest registered control as the primary action, and none once it is unregistered", () => {
    const { result } = renderHook(() => useVoiceState(), { wrapper: insideProvider });
    const first = vi.fn();
    const second = vi.fn();
    act(() => result.current.registerControl(first));
    act(() => result.current.registerControl(second));
    result.current.primaryAction();
    act(() => result.current.registerControl(null));
    result.current.primaryAction();
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledTimes(1);
  });

  it("reads as the defaults with harmless functions outside the provider", () => {
    const { result } = renderHook(() => useVoiceState());
    expect(result.current).toMatchObject({ vs: "idle", amplitude: 0, transcript: "", lastResponse: "" });
    expect(() => {
      result.current.setVoiceState({ vs: "speaking" });
      result.current.registerControl(() => {});
      result.current.primaryAction();
    }).not.toThrow();
    expect(result.current.vs).toBe("idle");
  });
});
