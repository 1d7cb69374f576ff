function love.conf(t)
  local w, h = os.getenv("PEER_WIDTH"), os.getenv("PEER_HEIGHT")
  t.window.width = tonumber(w or "540")
  t.window.height = tonumber(h or "960")
  t.window.vsync = 0
end
