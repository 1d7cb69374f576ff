-- The peer for the timed window runs: LÖVE drawing N rotated sprites of S pixels each frame
-- (N = 0: the empty project), quitting after T seconds (T = 0: after the first frame).
-- Frames are held at 60 per second by sleeping, as the game does, since Xvfb has no vsync.
local ffi = require("ffi")
ffi.cdef("struct timespec { long tv_sec; long tv_nsec; }; int clock_gettime(int clock, struct timespec *t);")

local count, size, seconds = 0, 64, 0
local picture, spots, started, shown

function love.load(args)
  count = tonumber(args[1] or "0")
  size = tonumber(args[2] or "64")
  seconds = tonumber(args[3] or "0")
  local data = love.image.newImageData(size, size)
  data:mapPixel(function(x, y)
    local dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
    local a = math.max(0, math.min(1, (1 - math.sqrt(dx * dx + dy * dy)) * 4))
    return 1, 0.8, 0.27, a
  end)
  picture = love.graphics.newImage(data)
  spots = {}
  local w, h = love.graphics.getDimensions()
  for i = 1, count do spots[i] = {math.random() * w, math.random() * h, math.random() * 6.28} end
  started = love.timer.getTime()
end

function love.update(dt)
  for _, s in ipairs(spots) do s[3] = s[3] + dt end
end

function love.draw()
  for _, s in ipairs(spots) do love.graphics.draw(picture, s[1], s[2], s[3], 1, 1, size / 2, size / 2) end
  if love.timer.getTime() - started >= seconds then love.event.quit() end
end

function love.run()
  love.load(love.arg.parseGameArguments(arg))
  love.timer.step()
  local budget, due = 1 / 60, love.timer.getTime()
  return function()
    love.event.pump()
    for name, a in love.event.poll() do
      if name == "quit" then return a or 0 end
    end
    love.update(love.timer.step())
    love.graphics.origin()
    love.graphics.clear(0.04, 0.08, 0.2)
    love.draw()
    love.graphics.present()
    if not shown then
      shown = true  -- the timed start-up run reads this against its launch time
      local now = ffi.new("struct timespec")
      ffi.C.clock_gettime(4, now)  -- CLOCK_MONOTONIC_RAW, as the game and the launcher read
      io.stderr:write(string.format("first frame presented at %.6f s\n", tonumber(now.tv_sec) + tonumber(now.tv_nsec) * 1e-9))
    end
    due = due + budget
    local now = love.timer.getTime()
    if due > now then love.timer.sleep(due - now) else due = now end
  end
end
