// The desktop app has no home page of its own: "/" becomes the talk screen, or sign-in without a token.
import { useEffect } from "react";
import { useNavigate } from "react-router";
import { getAccessToken } from "../api";
import { isNativeHost } from "../native";
import { signInPath, talkPath } from "./appPaths";
import { settleNavigation } from "./settleNavigation";

export function useNativeHome(pathname: string): void {
  const navigate = useNavigate();
  useEffect(() => {
    if (pathname !== "/" || !isNativeHost()) return;
    settleNavigation(navigate(getAccessToken() !== null ? talkPath : signInPath, { replace: true }));
  }, [pathname, navigate]);
}
