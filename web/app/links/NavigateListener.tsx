// Follows the shell's "quvo://navigate" (tray and menu items) to the path it names, adding a history entry.
import { useEffect } from "react";
import { useNavigate } from "react-router";
import { subscribe } from "../../native";
import { settleNavigation } from "../settleNavigation";

export function NavigateListener() {
  const navigate = useNavigate();
  useEffect(
    () =>
      subscribe<unknown>("quvo://navigate", (path) => {
        if (typeof path === "string") settleNavigation(navigate(path));
      }),
    [navigate],
  );
  return null;
}
