// Sends a signed-out visitor of a protected page to sign-in, replacing the entry and keeping no return
// address. Answers whether the page may show: a protected page never draws for a signed-out visitor,
// not even for the moment before the redirect lands.
import { useEffect } from "react";
import { useNavigate } from "react-router";
import { signInPath } from "./appPaths";
import { isProtectedPath } from "./protectedPaths";
import { settleNavigation } from "./settleNavigation";

export function useSignInGuard(isSignedIn: boolean, pathname: string): boolean {
  const navigate = useNavigate();
  const isRefused = !isSignedIn && isProtectedPath(pathname);
  useEffect(() => {
    if (isRefused) settleNavigation(navigate(signInPath, { replace: true }));
  }, [isRefused, navigate]);
  return !isRefused;
}
