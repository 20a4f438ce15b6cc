// The storage hooks following tokens across tabs, the OAuth error gate, and when passkeys are offered.
import { act, renderHook } from "@testing-library/react";
import { renderToString } from "react-dom/server";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { clearTokens, storeTokens } from "./tokens";
import { useClientHydrated } from "./useClientHydrated";
import { useHasAuthToken } from "./useHasAuthToken";
import { useOAuthGate, type DescribeProviderError } from "./useOAuthGate";
import { isNativePasskeyPlatform, usePasskeyAvailable, type HostFacts } from "./usePasskeyAvailable";
import { useStoredValue } from "./useStoredValue";

beforeEach(() => localStorage.clear());

describe("storage hooks", () => {
  it("follow the tokens as they are stored and cleared", () => {
    const { result } = renderHook(() => ({ signedIn: useHasAuthToken(), token: useStoredValue("quvo_token") }));
    expect(result.current).toEqual({ signedIn: false, token: null });
    act(() => storeTokens("access", "refresh"));
    expect(result.current).toEqual({ signedIn: true, token: "access" });
    act(() => clearTokens());
    expect(result.current).toEqual({ signedIn: false, token: null });
  });

  it("re-read a value another tab changed when its storage event arrives", () => {
    const { result } = renderHook(() => useStoredValue("quvo_sync_memory"));
    localStorage.setItem("quvo_sync_memory", "false");
    act(() => {
      window.dispatchEvent(new Event("storage"));
    });
    expect(result.current).toBe("false");
  });

  it("read as signed out and not hydrated when rendered without a window", () => {
    storeTokens("access", "refresh");
    function Probe() {
      return <>{`${String(useHasAuthToken())} ${String(useClientHydrated())} ${String(useStoredValue("quvo_token"))}`}</>;
    }
    expect(renderToString(<Probe />)).toBe("false false null");
    expect(renderHook(() => useClientHydrated()).result.current).toBe(true);
  });
});

describe("useOAuthGate", () => {
  const declined: DescribeProviderError = (error) => (error === "access_denied" ? "You declined access." : null);

  it.each([
    ["a provider error", "error=access_denied", true, { blocked: true, errorMessage: "You declined access." }],
    ["a code while signed out", "code=abc", false, { blocked: true, errorMessage: "Not signed in. Please sign in and try again." }],
    ["a code while signed in", "code=abc", true, { blocked: false, errorMessage: "", code: "abc", token: "access" }],
    ["a provider error while signed out", "error=access_denied", false, { blocked: true, errorMessage: "You declined access." }],
  ])("with %s", (_case, query, signedIn, expected) => {
    if (signedIn) storeTokens("access", "refresh");
    const { result } = renderHook(() => useOAuthGate(new URLSearchParams(query), declined));
    expect(result.current).toMatchObject(expected);
  });

  it("hands the describer the error and the code", () => {
    const describe = vi.fn<DescribeProviderError>(() => null);
    renderHook(() => useOAuthGate(new URLSearchParams("code=c1"), describe));
    expect(describe).toHaveBeenCalledWith(null, "c1");
  });

  it("translates the sign-in sentence", () => {
    localStorage.setItem("quvo_locale", "de");
    const { result } = renderHook(() => useOAuthGate(new URLSearchParams(), () => null));
    expect(result.current.errorMessage).toBe("Nicht angemeldet. Bitte melde dich an und versuche es erneut.");
  });
});

describe("passkeys", () => {
  const host = (isNativeHost: boolean, userAgent: string, maxTouchPoints = 0): HostFacts => ({
    isNativeHost,
    userAgent,
    maxTouchPoints,
  });

  it.each([
    [host(true, "Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X)"), true],
    [host(true, "Mozilla/5.0 (iPad; CPU OS 18_0 like Mac OS X)"), true],
    [host(true, "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)", 5), true],
    [host(true, "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)", 1), false],
    [host(true, "Mozilla/5.0 (X11; Linux x86_64)", 10), false],
    [host(false, "Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X)"), false],
  ])("isNativePasskeyPlatform(%o) is %s", (facts, expected) => {
    expect(isNativePasskeyPlatform(facts)).toBe(expected);
  });

  it("are available with WebAuthn or on a native phone host", () => {
    const desktop = host(true, "Mozilla/5.0 (X11; Linux x86_64)");
    vi.stubGlobal("PublicKeyCredential", undefined);
    expect(renderHook(() => usePasskeyAvailable(desktop)).result.current).toBe(false);
    expect(renderHook(() => usePasskeyAvailable(host(true, "(iPhone)"))).result.current).toBe(true);
    vi.stubGlobal("PublicKeyCredential", function PublicKeyCredential() {});
    expect(renderHook(() => usePasskeyAvailable(desktop)).result.current).toBe(true);
    vi.unstubAllGlobals();
  });
});
